#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/shaped_text.h"

namespace engine {

class Texture;

/// The distance fields of the glyphs drawn so far, packed in rows into as many textures as it takes.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* page = nullptr;  ///< Null for a blank.
        Area quad;                      ///< Ems from the pen.
        Area uv;                        ///< `min` belongs to the quad's `min`.
    };

    static GlyphAtlas& Shared();
    const Entry& Find(const FontFace& face, std::uint32_t glyph);

private:
    Entry Add(const FontFace& face, std::uint32_t glyph);
    /// The top left corner of a free place on the last page.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::tuple<const Typeface*, std::uint32_t, float>, Entry> _entries;
    std::vector<std::unique_ptr<Texture>> _pages;
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
};

}  // namespace engine
