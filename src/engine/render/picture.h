#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Pixels in memory, top row first, not premultiplied.
struct Picture {
    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;

    glm::u8vec4 At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * size.x + x); }
};

// These throw a `ContentError`, naming the file, when they fail.

/// Reads a PNG, or draws an SVG at `scale` times its own size.
Picture ReadPicture(const std::filesystem::path& path, float scale = 1);
/// A PNG's or an SVG's own size, which is far quicker to find than its pixels.
glm::ivec2 ReadPictureSize(const std::filesystem::path& path);
void WritePng(const Picture& picture, const std::filesystem::path& path);

}  // namespace engine
