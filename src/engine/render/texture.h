#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/engine.h"
#include "engine/render/gl/name.h"
#include "engine/render/gl/target.h"

namespace engine {

enum class PixelFormat {
    Rgba,   ///< Four bytes, not premultiplied.
    Alpha,  ///< One byte: white of that opacity, or a distance field.
};

/// A picture to draw with. Its pixels are read and uploaded only when it is first drawn.
class Texture final : public Asset {
public:
    static constexpr const char* FOLDER = "images";
    enum class Wrap { Clamp, Repeat };

    /// images/NAME.svg or images/NAME.png.
    static std::unique_ptr<Texture> Load(const std::string& name);
    /// A clear texture for code to fill or for a camera to draw into.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba) : _size(width, height), _format(format) {}

    /// In pixels; for an SVG, its own width and height.
    glm::ivec2 Size() const { return _size; }
    /// Replaces a rectangle of a texture made by code, top row first. Throws when it doesn't fit.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);
    /// Has an SVG drawn with at least `scale` pixels for each of its own units, for showing it large.
    void RequireDetail(float scale) const;

    // For the renderer.
    void Bind(int unit, Wrap wrap) const;
    gl::Surface AsSurface();

private:
    int BytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }
    void Create() const;
    void CreateFromFile() const;

    glm::ivec2 _size;
    PixelFormat _format;
    std::filesystem::path _file;
    std::vector<std::uint8_t> _pixels;  ///< As written by code, premultiplied.
    gl::Name _framebuffer{gl::Name::Kind::Framebuffer};

    mutable gl::Name _texture{gl::Name::Kind::Texture};
    mutable float _detail = 1;
    mutable Wrap _wrap = Wrap::Repeat;
    mutable int _staleFrom = 0;  ///< The rows written since the last upload.
    mutable int _staleTo = 0;
};

}  // namespace engine
