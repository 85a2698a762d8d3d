/*
 * Packs the distance fields of glyphs into texture pages, making each one when it is first asked
 * for. `Find` looks the glyph up and, on a miss, has `Add` compute the field and copy it to the
 * spot that `Reserve` hands out. Pages fill in rows from left to right, and only the last page
 * takes new glyphs.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/text/distance_field.h"

namespace engine {
namespace {
constexpr int PAGE_SIZE = 1024;
PerRun<GlyphAtlas> shared;
}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    return *shared;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph) {
    // The scale is left out of the key because the field does not depend on it. A blank glyph's
    // empty entry is kept too, so it is not rasterized again.
    const auto [place, isNew] = _entries.try_emplace({face.typeface, glyph, face.weight});
    if (isNew) place->second = Add(face, glyph);
    return place->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const FontFace& face, std::uint32_t glyph) {
    const DistanceField field = DistanceField::Of(*face.typeface, glyph, face.weight);
    if (field.values.empty()) return {};
    const glm::ivec2 corner = Reserve(field.size);
    // `Reserve` may have added a page, so `back()` must be read after it.
    _pages.back()->Write(corner.x, corner.y, field.size.x, field.size.y, field.values);

    const Vec2 ems = Vec2(field.size) / float{DistanceField::PIXELS_PER_EM};
    return {.page = _pages.back().get(),
            .quad = {field.topLeft - Vec2(0, ems.y), field.topLeft + Vec2(ems.x, 0)},
            .uv = {Vec2(corner.x, corner.y + field.size.y) / float{PAGE_SIZE},
                   Vec2(corner.x + field.size.x, corner.y) / float{PAGE_SIZE}}};
}

// With the cursor at x = 1000, a field 30 wide starts a new row, below the tallest field of the
// current one.
glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (_cursor.x + size.x > PAGE_SIZE) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (_pages.empty() || _cursor.y + size.y > PAGE_SIZE) {
        _pages.push_back(std::make_unique<Texture>(PAGE_SIZE, PAGE_SIZE, PixelFormat::Alpha));
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, _cursor + glm::ivec2(size.x, 0));
}

}  // namespace engine
