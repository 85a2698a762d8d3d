#pragma once

#include "baker/model/model.h"
#include "baker/picture/image.h"
#include "baker/shapes/surfaces.h"

namespace baker {

/// A camera that circles its target. The light follows it.
struct View {
    float yaw = 0;    ///< Degrees: 0 looks at a character's face, 90 at her right side, 180 at her back.
    float pitch = 8;  ///< Degrees above the horizon.
    vec3 target{0, 1, 0};
    float height = 2.3f;  ///< How much of the world the picture's height spans at the target.
    bool floor = true;    ///< Whether the model casts a shadow on y = 0.
};

/// The model's triangles where its nodes and bones now put them, without its optional nodes.
Mesh Flattened(const Model& model);
Bounds BoundsOf(const Model& model);

/// A view that shows the whole model in a square picture.
View Framing(const Model& model, float yaw, float pitch);

/// Draws the model in the game's toon look, with smooth edges, on a clear background.
Image Photograph(const Model& model, const View& view, int width, int height);

}  // namespace baker
