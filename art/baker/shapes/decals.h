#pragma once

#include "baker/model/model.h"
#include "baker/shapes/style.h"

namespace baker {

/// Lays a list of flat figures (eyes, badges, arrows) onto the mesh, higher layers over lower ones. They take the
/// normals, bones and blend shapes of what they lie on.
void AddDecals(Mesh& mesh, const Recipe& decals, const Style& style);

}  // namespace baker
