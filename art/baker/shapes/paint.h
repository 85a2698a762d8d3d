#pragma once

#include "baker/model/model.h"
#include "baker/shapes/style.h"

namespace baker {

/// Applies a list of coats, each a region and a colour. Triangles are cut along a region's border, so it is crisp.
void Paint(Mesh& mesh, const Recipe& coats, const Style& style);

/// Removes a list of regions from the mesh.
void CutAway(Mesh& mesh, const Recipe& regions);

/// Blends the mesh's colours into another along a direction.
void Fade(Mesh& mesh, const Recipe& fade, const Style& style);

}  // namespace baker
