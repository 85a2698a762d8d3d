#pragma once

#include "engine/engine.h"

namespace Shimrea {

/// The two switches of steering.
class TouchSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<TouchSettings>& fields);

    bool IsHoldDown() const { return _isHoldDown; }
    void SetIsHoldDown(bool value) { _isHoldDown = value; }
    bool IsMovePlayer() const { return _isMovePlayer; }
    void SetIsMovePlayer(bool value) { _isMovePlayer = value; }

private:
    bool _isHoldDown = false;    ///< She heads where the finger drags, and only moves while it is down.
    bool _isMovePlayer = false;  ///< Steering is allowed. The gym switches it off while it is open.
};

}  // namespace Shimrea
