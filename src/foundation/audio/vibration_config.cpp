/*
 * Plays a haptic pattern if the saved setting allows it and the gap since the last one has passed;
 * the time of the next permitted play is kept in the asset.
 */
#include "foundation/audio/vibration_config.h"

#include "foundation/saves/saves.h"
#include "platform/services.h"

using namespace engine;

void VibrationConfig::Describe(Fields<VibrationConfig>& fields) {
    fields.Add("vibroTypeIos", &VibrationConfig::_vibroTypeIos)
        .Add("vibroTypeAndroid", &VibrationConfig::_vibroTypeAndroid)
        .Add("vibrationDelayIos", &VibrationConfig::_vibrationDelayIos)
        .Add("vibrationDelayAndroid", &VibrationConfig::_vibrationDelayAndroid);
}

void VibrationConfig::Vibrate() {
    // With a delay of 0.5, a play at time 10 blocks calls until 10.5, and a call at exactly 10.5
    // plays. Blocked calls do not lengthen the wait.
    if (Saves::VibrationSetting.Value() < 1 || Time::Now() < _allowVibroTime) return;
    _allowVibroTime = Time::Now() + _vibrationDelayAndroid;
    platform::Get<platform::IHaptics>().Play(_vibroTypeAndroid);
}

void VibrationConfig::Init(platform::HapticType type, float delay) {
    _vibroTypeIos = _vibroTypeAndroid = type;
    _vibrationDelayIos = _vibrationDelayAndroid = delay;
}
