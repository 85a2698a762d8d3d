#pragma once

#include "runner/obstacles/girl_zone.h"

// What brings level objects to life when the girl reaches them.

/// Starts the treadmill or food belt that it is part of.
class ActivatedLogicObstacle final : public GirlZone {
    void GirlEntered(PlayerHandler& player) override;
};

/// Stops it.
class DeactiveLogicObject final : public GirlZone {
    void GirlEntered(PlayerHandler& player) override;
};

/// Shows the hint that tells her what to collect.
class ActiveObjectLogic final : public GirlZone {
public:
    static void Describe(engine::Fields<ActiveObjectLogic>& fields);

private:
    void GirlEntered(PlayerHandler&) override { GameEvents::OnGameCollectShow(_activeObject); }

    ActiveObject _activeObject = ActiveObject::LeftBurger;
};

/// Hides it.
class DeactiveObjectLogic final : public GirlZone {
public:
    static void Describe(engine::Fields<DeactiveObjectLogic>& fields);

private:
    void GirlEntered(PlayerHandler&) override { GameEvents::OnGameCollectHide(); }

    engine::Ref<engine::Object> _goActive;  ///< Unused.
};

/// Fires the command sender beside it.
class ActivationTrigger final : public GirlZone {
    void GirlEntered(PlayerHandler& player) override;
};

/// Fires every command sender on and below its object, once, as the level begins.
class RotateObjects final : public engine::Component {
    void BeforeFirstFrame() override;
};
