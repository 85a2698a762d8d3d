#pragma once

#include "engine/engine.h"

/// On a result screen's top object: lets only the first of the screen's ways out be taken.
class ScreenExit : public engine::Component {
public:
    /// True for the first caller on the screen that `door` belongs to, and always on a screen without this component.
    static bool TryLeave(const engine::Component& door) {
        const auto exit = door.GetInParents<ScreenExit>();
        return !exit || !std::exchange(exit->_isTaken, true);
    }

    bool IsTaken() const { return _isTaken; }

private:
    void Enabled() override { _isTaken = false; }

    bool _isTaken = false;
};
