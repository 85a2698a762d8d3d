#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// A glyph as the shaper chose and placed it. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    std::uint32_t character = 0;  ///< Index of the first character of the cluster that it belongs to.
    float advance = 0;
    glm::vec2 offset{0};
};

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 topLeft{0};  ///< Pixels right of and above the pen.
    std::vector<std::uint8_t> coverage;
};

/// One font file.
class Typeface {
public:
    /// Throws when the file is not a font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    bool Has(char32_t character) const;
    /// Shapes `count` characters from `first` on, which are of one left-to-right script. The rest is their context.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, size_t first, size_t count) const;
    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}  // namespace engine
