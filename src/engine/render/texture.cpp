/*
 * Keeps a picture that comes from an image file or from bytes written by code, and puts it on the
 * GPU when it is bound. `Write` premultiplies pixels in memory and widens a range of stale rows;
 * `Bind` creates the GL texture if there is none, uploads that range and empties it.
 * `RequireDetail` drops the GL texture so that the next `Bind` draws the SVG anew. Binding and
 * `AsSurface` need a current GL context.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr float LARGEST_DRAWN_SVG = 2048;

/// Filtering premultiplied pixels leaves no dark fringe around what is transparent.
void Premultiply(std::span<std::uint8_t> rgba) {
    for (size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        const int alpha = rgba[pixel + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
        for (size_t i = pixel; i < pixel + 3; ++i) rgba[i] = static_cast<std::uint8_t>((rgba[i] * alpha + 127) / 255);
    }
}

}  // namespace

std::unique_ptr<Texture> Texture::Load(const std::string& name) {
    // The order matters: an SVG wins over a PNG of the same name.
    for (const char* extension : {"svg", "png"}) {
        const auto file = Assets::FindFile(fmt::format("{}/{}.{}", FOLDER, name, extension));
        if (!file) continue;
        const glm::ivec2 size = ReadPictureSize(*file);
        auto texture = std::make_unique<Texture>(size.x, size.y);
        texture->_file = *file;
        return texture;
    }
    throw ContentError(fmt::format("There is no picture {}/{}", FOLDER, name));
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    const size_t rowLength = static_cast<size_t>(width) * BytesPerPixel();
    if (std::min({x, y, width, height}) < 0 || x + width > _size.x || y + height > _size.y ||
        bytes.size() < rowLength * height) {
        throw std::out_of_range("The pixels don't fit the texture");
    }
    // The first write allocates the whole texture as zeros; later ones find the size already
    // right.
    _pixels.resize(static_cast<size_t>(_size.x) * _size.y * BytesPerPixel());
    for (int row = 0; row < height; ++row) {
        const auto target = std::span(_pixels).subspan(((y + row) * _size.x + x) * BytesPerPixel(), rowLength);
        std::ranges::copy(bytes.subspan(row * rowLength, rowLength), target.begin());
        // Covers just the row copied now, since premultiplying a pixel twice would darken it.
        if (_format == PixelFormat::Rgba) Premultiply(target);
    }
    // A `_staleTo` of 0 means that nothing is pending. Writing rows 10 to 20 and then 40 to 50
    // leads to one upload of 10 to 50.
    _staleFrom = _staleTo == 0 ? y : std::min(_staleFrom, y);
    _staleTo = std::max(_staleTo, y + height);
}

void Texture::RequireDetail(float scale) const {
    // The negated comparison also turns away NaN.
    if (!(scale > _detail) || _file.extension() != ".svg") return;
    // Doubling keeps a picture that grows smoothly from being drawn anew in every frame.
    const float largest = LARGEST_DRAWN_SVG / static_cast<float>(std::max(_size.x, _size.y));
    // Scale 3 gives 4. Scale 5 gives 8, but an SVG whose longer side is 512 stops at 2048 / 512 =
    // 4.
    const float detail = std::min(std::exp2(std::ceil(std::log2(scale))), largest);
    if (detail <= _detail) return;
    _detail = detail;
    _texture.Reset();
}

void Texture::Bind(int unit, Wrap wrap) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    // Has to be asked before `Get`, after which there is a name either way.
    const bool existed = _texture.Exists();
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    if (!existed) Create();
    if (_staleFrom < _staleTo) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleFrom, _size.x, _staleTo - _staleFrom,
                        _format == PixelFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                        &_pixels[_staleFrom * _size.x * BytesPerPixel()]);
        _staleFrom = _staleTo = 0;
    }
    if (std::exchange(_wrap, wrap) != wrap) {
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void Texture::Create() const {
    // GL starts a new texture with repeat on both axes, so the remembered mode must match that for
    // `Bind` to notice a change.
    _wrap = Wrap::Repeat;
    if (!_file.empty()) {
        Guarded([&] { CreateFromFile(); });
        return;
    }
    glTexStorage2D(GL_TEXTURE_2D, 1, _format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Shaders then read the one byte in all four channels, which amounts to white premultiplied by
    // that opacity.
    if (_format == PixelFormat::Alpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    // A new GL texture holds nothing of earlier uploads, so every row kept in memory is due again.
    _staleFrom = 0;
    _staleTo = _pixels.empty() ? 0 : _size.y;
}

void Texture::CreateFromFile() const {
    Picture picture = ReadPicture(_file, _detail);
    // Comes before the mipmaps are made, so that their averages take no colour from transparent
    // pixels.
    Premultiply({reinterpret_cast<std::uint8_t*>(picture.pixels.data()), picture.pixels.size() * 4});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels would double the cost of every pixel without a GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

gl::Surface Texture::AsSurface() {
    const bool attached = _framebuffer.Exists();
    const gl::Surface surface{_framebuffer.Get(), _size};
    if (attached) return surface;
    // Gives the texture its storage before it is attached.
    Bind(0, Wrap::Clamp);
    // Leaves unit 0 empty, as sampling a texture while drawing into it is undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    surface.Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Get(), 0);
    return surface;
}

}  // namespace engine
