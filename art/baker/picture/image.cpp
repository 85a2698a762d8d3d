/*
 * Keeps a grid of colours that can be painted on, scaled down and saved. Caption paints its dots
 * through Overlay, so both are clipped to the picture's edges. Png rounds the colours to bytes and
 * has SDL_image write them into a string in memory, so no file is touched.
 */
#include "baker/picture/image.h"

#include <cctype>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <SDL_image.h>

namespace baker {
namespace {

/// Letters three dots wide and five high: one octal digit a row, top row first.
constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._/";
constexpr int GLYPHS[] = {025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152,
                          055655, 044447, 057755, 065555, 025552, 065644, 025563, 065655, 034216, 072222,
                          055557, 055552, 055775, 055255, 055222, 071247, 075557, 026227, 061247, 061216,
                          055711, 074616, 034757, 071222, 075757, 075716, 000700, 000002, 000007, 011244};
constexpr int DOT = 2;

}  // namespace

Image::Image(int width, int height, vec4 fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

void Image::Overlay(const Image& other, int left, int top) {
    // The bounds cut off what lies outside this picture, so left and top may be negative: with
    // left = -3, x starts at 3 and lands in column 0.
    for (int y = std::max(0, -top); y < std::min(other._height, _height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(other._width, _width - left); ++x) {
            const vec4 over = other.At(x, y);
            vec4& under = At(left + x, top + y);
            // Half opaque over half opaque gives 0.5 + 0.5 * 0.5 = 0.75, of which the upper colour
            // has a share of 0.5 / 0.75. Where both are clear, the division is skipped.
            const float alpha = over.a + under.a * (1 - over.a);
            if (alpha > 0) under = {glm::mix(vec3(under), vec3(over), over.a / alpha), alpha};
        }
    }
}

void Image::Caption(std::string_view text, int left, int top, vec3 color) {
    const Image dot(DOT, DOT, {color, 1});
    for (const unsigned char letter : text) {
        const size_t glyph = LETTERS.find(static_cast<char>(std::toupper(letter)));
        for (int bit = 0; glyph != std::string_view::npos && bit < 15; ++bit) {
            if (GLYPHS[glyph] >> (14 - bit) & 1) Overlay(dot, left + bit % 3 * DOT, top + bit / 3 * DOT);
        }
        // A letter without a glyph draws nothing but still takes up 8 pixels, three dots and a
        // gap.
        left += 4 * DOT;
    }
}

Image Image::Shrunk(int factor) const {
    Image small(_width / factor, _height / factor);
    for (int y = 0; y < small._height * factor; ++y) {
        for (int x = 0; x < small._width * factor; ++x) {
            const vec4 pixel = At(x, y);
            // Colours are summed times their alpha, so clear pixels do not tint or darken the
            // edges.
            small.At(x / factor, y / factor) += vec4(vec3(pixel) * pixel.a, pixel.a);
        }
    }
    for (vec4& sum : small._pixels) {
        if (sum.a > 0) sum = {vec3(sum) / sum.a, sum.a / static_cast<float>(factor * factor)};
    }
    return small;
}

std::string Image::Png() const {
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG); });

    std::vector<glm::u8vec4> bytes;
    bytes.reserve(_pixels.size());
    for (const vec4 pixel : _pixels) bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);
    // The surface borrows the bytes instead of copying them, so they have to outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    std::string png;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The 0 keeps SDL_image from closing the sink, which lives on the stack.
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw std::runtime_error(SDL_GetError());
    return png;
}

}  // namespace baker
