#pragma once

#include "engine/core/enum.h"

namespace platform {

NAMED_ENUM(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None);

class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// Does nothing on a device without haptics: there is no falling back to a plain buzz.
    virtual void Play(HapticType pattern) = 0;
};

}  // namespace platform
