#pragma once

#include "engine/engine.h"

namespace Shimrea::Utils {

/// Measures the frame rate during the very first run, and from then on keeps shadows off on a slow device.
class AdaptiveQualitySettingFPS : public engine::Component {
public:
    static constexpr const char* KEY = "AVERAGE_FPS";
    static constexpr float TIME_60FPS = 0.016667f;
    static constexpr float AVERAGE_TARGET_FPS = 25;

    static void Describe(engine::Fields<AdaptiveQualitySettingFPS>& fields);

private:
    void Enabled() override;
    void Disabled() override;
    void OnTapToPlay();
    engine::Routine MeasurFPS();
    void SettleOn(float averageFps);

    float _lenghtMeasur = 4;  ///< Seconds.
    float _averageFPS = AVERAGE_TARGET_FPS;
};

}  // namespace Shimrea::Utils
