#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "baker/core/maths.h"

namespace baker {

/// A picture in sRGB with straight alpha, top row first.
class Image {
public:
    Image(int width, int height, vec4 fill = vec4(0));

    int Width() const { return _width; }
    int Height() const { return _height; }
    vec4& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const vec4& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    /// Lays another picture over this one, with its top left corner at (left, top).
    void Overlay(const Image& other, int left, int top);
    /// Writes a caption in small block capitals.
    void Caption(std::string_view text, int left, int top, vec3 color);
    /// Averages squares of `factor` pixels a side.
    Image Shrunk(int factor) const;
    std::string Png() const;

private:
    int _width;
    int _height;
    std::vector<vec4> _pixels;
};

}  // namespace baker
