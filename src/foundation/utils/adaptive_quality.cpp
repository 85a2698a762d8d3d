/*
 * Turns shadows on or off once a game starts, going by a frame rate that is measured on one run
 * and read back from the preferences on later ones. The start event leads either straight to
 * SettleOn with the saved figure, or to the MeasurFPS routine, which saves its estimate before it
 * calls SettleOn. SettleOn then disables the component.
 */
#include "foundation/utils/adaptive_quality.h"

#include "engine/render/graphics.h"
#include "engine/storage/preferences.h"
#include "foundation/events/game_events.h"
#include "foundation/startup/game_manager.h"

using namespace engine;

namespace Shimrea::Utils {
namespace {
/// How far one frame of a sixtieth of a second moves the estimate.
constexpr float ESTIMATE_STEP = 0.5f;
constexpr float ONE_SECOND = 1.0000199f;
constexpr float SAMPLE_GAP = 0.01f;
}  // namespace

void AdaptiveQualitySettingFPS::Describe(Fields<AdaptiveQualitySettingFPS>& fields) {
    fields.Add("_lenghtMeasur", &AdaptiveQualitySettingFPS::_lenghtMeasur)
        .Add("_averageFPS", &AdaptiveQualitySettingFPS::_averageFPS);
}

void AdaptiveQualitySettingFPS::Enabled() {
    GameEvents::OnGameStart.Add(this, &AdaptiveQualitySettingFPS::OnTapToPlay);
}

void AdaptiveQualitySettingFPS::Disabled() {
    GameEvents::OnGameStart.Remove(this, &AdaptiveQualitySettingFPS::OnTapToPlay);
}

void AdaptiveQualitySettingFPS::OnTapToPlay() {
    if (!ShimraManager::GameManager::Instance()) return;
    if (Preferences::Has(KEY)) return SettleOn(Preferences::GetFloat(KEY));
    StartRoutine(MeasurFPS());
}

Routine AdaptiveQualitySettingFPS::MeasurFPS() {
    for (float elapsed = 0; elapsed < _lenghtMeasur;) {
        const float frame = Time::Delta();
        const float step = ESTIMATE_STEP * (frame / TIME_60FPS);
        // Steps towards this frame's rate instead of jumping to it, by an amount in proportion to
        // the frame's length: a frame of 0.02 s reads as 50, so an estimate of 25 rises by 0.6. A
        // frame of zero length has no rate and is left out.
        if (frame > 0) _averageFPS += _averageFPS < ONE_SECOND / frame ? step : -step;
        elapsed += frame;
        co_await Seconds{SAMPLE_GAP};
    }
    Preferences::SetFloat(KEY, _averageFPS);
    SettleOn(_averageFPS);
}

void AdaptiveQualitySettingFPS::SettleOn(float averageFps) {
    Graphics::SetShadowsOn(averageFps > AVERAGE_TARGET_FPS);
    SetEnabled(false);
}

}  // namespace Shimrea::Utils
