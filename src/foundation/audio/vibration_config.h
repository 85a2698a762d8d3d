#pragma once

#include "engine/engine.h"
#include "platform/haptics.h"

/// One haptic pattern with a rate limit, which all who use the same asset share.
class VibrationConfig : public engine::Asset {
public:
    static void Describe(engine::Fields<VibrationConfig>& fields);

    /// Does nothing while vibration is switched off, or too soon after the last one.
    void Vibrate();
    /// Gives both kinds of phone the same pattern and gap.
    void Init(platform::HapticType type, float delay);

private:
    platform::HapticType _vibroTypeIos = platform::HapticType::Selection;
    platform::HapticType _vibroTypeAndroid = platform::HapticType::Selection;
    float _vibrationDelayIos = 0;
    float _vibrationDelayAndroid = 0;  ///< Seconds of game time.
    float _allowVibroTime = 0;
};
