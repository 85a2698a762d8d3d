#pragma once

#include "engine/engine.h"

class PlayerHandler;

namespace engine {
class CapsuleCollider;
}

namespace Shimrea {
class PlayerSettings;
}

/// The needle that shows how far she leans on a beam.
class BeamLogic : public engine::Component {
public:
    static void Describe(engine::Fields<BeamLogic>& fields);
    /// The needle's angle for her roll, both in 0..360. It reaches 50 degrees less `offset` as she falls.
    static float ArrowAngle(float roll, float fallAngle, float offset);

    void StartArrow(engine::Ref<PlayerHandler> player);

private:
    void Enabled() override;
    void Update() override;

    engine::Ref<engine::Object> _rootArrow;
    engine::Vec3 _offsetArrow{0, 0, -9};  ///< Only z counts.
    engine::Ref<Shimrea::PlayerSettings> _settings;
    engine::Ref<PlayerHandler> _playerHandler;
};

/// The needle that shows how far a collider is off its object's middle.
class TrolleyPositionPanel : public engine::Component {
public:
    static void Describe(engine::Fields<TrolleyPositionPanel>& fields);

    void StartArrow(engine::Ref<engine::CapsuleCollider> collider);

private:
    void Update() override;

    engine::Ref<engine::Object> _rootArrow;
    engine::Vec3 _offsetArrow{0, 0, -9};  ///< Unused.
    engine::Ref<engine::CapsuleCollider> _playerCollider;
};
