/*
 * Opens one font file with two libraries: HarfBuzz picks and places glyphs, FreeType draws them.
 * Both use the glyph numbers of the file, so an id from `Shape` can go straight to `Rasterize`.
 * The shaping buffer and FreeType's glyph slot are reused from call to call, so calls on the same
 * object must not overlap, although the methods are const.
 */
#include "engine/text/typeface.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <hb.h>

namespace engine {

struct Typeface::Handles {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        // Also releases the face in `outlines`, which belongs to the library.
        FT_Done_FreeType(library);
    }
};

Typeface::Typeface(const std::filesystem::path& file) : _handles(std::make_unique<Handles>()) {
    // If this throws, `_handles` is already constructed, so its destructor frees whatever was
    // opened.
    if (FT_Init_FreeType(&_handles->library) != 0 ||
        FT_New_Face(_handles->library, file.c_str(), 0, &_handles->outlines) != 0) {
        throw std::runtime_error(fmt::format("{} is not a font", file.string()));
    }
    hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(bytes, 0);
    _handles->shaper = hb_font_create(face);
    // The font keeps its own reference to the face, and the face to the bytes; only the local
    // references are dropped here.
    hb_face_destroy(face);
    hb_blob_destroy(bytes);
}

// Defined here because `unique_ptr` needs the complete `Handles` to delete it.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaper, character, &glyph);
}

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text, size_t first, size_t count) const {
    hb_buffer_t* buffer = _handles->buffer;
    hb_buffer_clear_contents(buffer);
    // Passing the whole text with a range makes the cluster values indices into the whole text, as
    // `AddRun` expects, rather than into the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Left unset, the language would be guessed from the machine's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so direction and language have to be set
    // before.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->shaper, buffer, nullptr, 0);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to its units per em, so positions arrive in font units: 500 of
    // 1000 units become 0.5 em.
    const float unitsPerEm = _handles->outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {.id = infos[i].codepoint,
                     .character = infos[i].cluster,
                     .advance = static_cast<float>(places[i].x_advance) / unitsPerEm,
                     .offset = glm::vec2(places[i].x_offset, places[i].y_offset) / unitsPerEm};
    }
    return glyphs;
}

GlyphBitmap Typeface::Rasterize(std::uint32_t glyph, int pixelsPerEm) const {
    FT_Face face = _handles->outlines;
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // Hinting would bend the outline to the pixel grid of this one size. A glyph that fails to
    // load gives an empty bitmap.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{.size = {source.width, source.rows},
                       .topLeft = {face->glyph->bitmap_left, face->glyph->bitmap_top},
                       .coverage = std::vector<std::uint8_t>(source.width * source.rows)};
    // Source rows lie `pitch` bytes apart, which may exceed the width; the copy has no gaps. It is
    // needed because the next load overwrites the slot.
    for (size_t row = 0; row < source.rows; ++row) {
        std::copy_n(source.buffer + row * source.pitch, source.width, bitmap.coverage.data() + row * source.width);
    }
    return bitmap;
}

}  // namespace engine
