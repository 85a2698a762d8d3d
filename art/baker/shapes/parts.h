#pragma once

#include <string_view>

#include "baker/model/model.h"
#include "baker/shapes/style.h"

namespace baker {

/// What a part makes: triangles, and named pieces that the game can move on their own.
struct Assembly {
    std::string name;
    vec3 position{0};
    quat rotation = NO_TURN;
    Mesh mesh;
    std::vector<Assembly> pieces;
};

/// Builds one part: a shape, a group or a use of a library entry, with its colours, placement and copies.
/// `callerKeys` are further keys that the part may have, which the caller reads.
Assembly BuildPart(const Recipe& part, const Style& style, std::string_view callerKeys = "");

/// Builds a list of parts into one.
Assembly BuildParts(const Recipe& parts, const Style& style);

}  // namespace baker
