#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/typeface.h"

namespace engine {

/// A glyph as distances to its edge, from which text of any size gets sharp edges and outlines.
struct DistanceField {
    static constexpr int PIXELS_PER_EM = 48;
    /// Ems from the edge, where the value is one half, to where it reaches zero. No outline can be wider.
    static constexpr float REACH = 0.25f;

    /// `weight` thickens every stroke by that many ems on each side.
    static DistanceField Of(const Typeface& face, std::uint32_t glyph, float weight);

    glm::ivec2 size{0};
    glm::vec2 topLeft{0};              ///< Ems right of and above the pen.
    std::vector<std::uint8_t> values;  ///< Rows from the top; empty for a blank.
};

}  // namespace engine
