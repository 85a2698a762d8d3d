#pragma once

#include <array>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace engine {

/// settings/physics: gravity, and which layers pass through each other.
class PhysicsSettings final : public Asset {
public:
    static void Describe(Fields<PhysicsSettings>& fields);

    /// The layers whose colliders, solid or trigger, meet those on `layer`.
    LayerMask LayersMetBy(Layer layer) const { return {~_ignoredBy[layer.index].bits}; }

    Vec3 gravity{0.0f, -9.81f, 0.0f};

private:
    struct Exception {
        static void Describe(Fields<Exception>& fields);
        Layer layer;
        LayerMask ignores;
    };

    void Loaded() override;

    std::vector<Exception> _exceptions;
    std::array<LayerMask, Layer::COUNT> _ignoredBy;
};

}  // namespace engine
