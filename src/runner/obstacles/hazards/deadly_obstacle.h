/*
 * Declares water whose deadliness is a state: it starts harmless, turns deadly at an impact and is
 * harmless again once she has left.
 */
#pragma once

#include "engine/render/particles.h"
#include "foundation/audio/vibration_config.h"
#include "runner/obstacles/hazards/contact_obstacle.h"

/// Water: it drowns the girl, and swallows the chunks of broken walls.
class DeadlyObstacle final : public ContactObstacle {
public:
    static void Describe(engine::Fields<DeadlyObstacle>& fields);

    // False until `Impact` has run, so it has to be asked after the impact, not before.
    bool IsDeath() const override { return _isDeath; }
    void Impact(int weight, PlayerHandler& player) override;
    void Deactivation() override { _isDeath = false; }

    void CollisionEntered(const engine::Collision& collision) override;

private:
    void Splash(const PlayerHandler& player) const;

    // Both optional.
    engine::Ref<VibrationConfig> _vibrationConfig;
    engine::Ref<engine::Particles> splashFX;

    bool _isDeath = false;
};
