#pragma once

#include <map>
#include <string>

#include "baker/core/recipe.h"
#include "baker/model/model.h"

namespace baker {

/// How a bone differs from its rest, about and along the character's own axes (x right, y up, z forward) as its
/// parent carries them. Whoever poses a character never needs to know a bone's rest rotation.
struct BonePose {
    quat turn = NO_TURN;
    vec3 move{0};
    vec3 scale{1};
};

/// Bones by name; those not named stay at rest.
using Pose = std::map<std::string, BonePose>;

/// The bones of characters/skeleton.yaml, at rest, as a model without meshes.
Model ReadSkeleton(const Recipe& recipe);

/// Adds a bone whose rest position and rotation are given in the model's space, and returns its index.
int AddBone(Model& model, const std::string& name, int parent, vec3 position, quat rotation = NO_TURN);

/// A skeleton or a character with its nodes moved from rest into the pose. Their local values are what clips store.
Model Posed(Model rest, const Pose& pose);

}  // namespace baker
