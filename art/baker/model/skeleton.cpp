/*
 * Builds skeletons from recipes and poses them. ReadSkeleton adds bones through AddBone, which
 * turns model-space rest values into parent-relative ones, and Posed applies changes to such a
 * model.
 */
#include "baker/model/skeleton.h"

#include <fmt/format.h>

namespace baker {

int AddBone(Model& model, const std::string& name, int parent, vec3 position, quat rotation) {
    // The parent must already be in the model, as its placement at rest is inverted here.
    const mat4 toParent = parent < 0 ? mat4(1) : glm::inverse(model.Placements()[parent]);
    model.nodes.push_back({.name = name,
                           .parent = parent,
                           .position = toParent * vec4(position, 1),
                           .rotation = glm::quat_cast(mat3(toParent)) * rotation,
                           .isBone = true,
                           .inverseBind = glm::inverse(Placement(position, rotation))});
    return static_cast<int>(model.nodes.size()) - 1;
}

Model ReadSkeleton(const Recipe& recipe) {
    Model skeleton;
    for (const Recipe& bone : recipe.Items()) {
        bone.AllowOnly("parent at turn");
        const int parent = bone["parent"] ? skeleton.Find(bone["parent"].Text()) : -1;
        // Find sees only the bones added so far, so a parent must be written before its children.
        if (bone["parent"] && parent < 0) bone.Fail(fmt::format("no bone '{}' above", bone["parent"].Text()));
        AddBone(skeleton, bone.Key(), parent, bone["at"].Vec3(), Euler(bone["turn"].Vec3(vec3(0))));
    }
    return skeleton;
}

Model Posed(Model rest, const Pose& pose) {
    // Taken before any node changes, so each change is read against the rest pose.
    const std::vector<mat4> placements = rest.Placements();
    for (Node& node : rest.nodes) {
        const auto change = pose.find(node.name);
        if (change == pose.end()) continue;
        const quat parent = node.parent < 0 ? NO_TURN : glm::quat_cast(mat3(placements[node.parent]));
        node.position += glm::inverse(parent) * change->second.move;
        // Read from the right: into model axes, turn there, and back into the parent's.
        node.rotation = glm::normalize(glm::inverse(parent) * change->second.turn * parent * node.rotation);
        node.scale *= change->second.scale;
    }
    return rest;
}

}  // namespace baker
