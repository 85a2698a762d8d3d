#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/ui/rect.h"

/// Marks a read-out that the player must see to play, such as a fighter's health: the tester's buttons step out of
/// its way, and a playtest with the tools on reports any that lies over it.
class KeepInSight : public engine::Widget {
public:
    /// Visits those that are switched on.
    static void ForEachShown(const std::function<void(KeepInSight&)>& visit);

private:
    void Enabled() override;
    void Disabled() override;
};

/// Keeps a tester's button at its own place, except while a read-out to be kept in sight lies there: then it moves
/// down below it, and back once it is gone.
class StepAsideDebug : public engine::Component {
private:
    void Created() override;
    void LateUpdate() override;

    engine::Vec2 _home;
};
