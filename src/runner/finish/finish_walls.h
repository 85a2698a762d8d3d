#pragma once

#include <vector>

#include "foundation/audio/vibration_config.h"

/// A wall on the finish floor. It ends the punched girl's flight, and rings the first time that she hits it.
class BarrierFinish : public engine::Component {
public:
    static void Describe(engine::Fields<BarrierFinish>& fields);

    /// Tells the player that the wall was in the way.
    void NotificationActive();
    void CollisionEntered(const engine::Collision& collision) override;

private:
    engine::Ref<VibrationConfig> _vibrationConfigComplete;  ///< Optional.
    bool _isActive = false;
};

/// Puts the walls on the finish floor, and moves them with the upgrades bought on the start screen.
class BarriersAddedFinish : public engine::Component {
public:
    static void Describe(engine::Fields<BarriersAddedFinish>& fields);

    void UpdateWallFinish(int changedLevel = 0);

private:
    void BeforeFirstFrame() override;

    engine::Ref<BarrierFinish> _pfBarrier;      ///< The first wall.
    engine::Ref<BarrierFinish> _pfBarrierFake;  ///< Those behind it, which show what upgrades would open.
    engine::Vec3 _offsetPoint{0, 0, 4.5f};      ///< Its z counts once for each tile.

    std::vector<engine::Ref<BarrierFinish>> _wellLists;
};

/// Plays the burst of a body hitting something hard.
void PlayHitWall(engine::Vec3 position, const engine::Quat& rotation = {});
