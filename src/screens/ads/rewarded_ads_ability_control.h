#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {
class Animator;
class Button;
class Texture;
}  // namespace engine

/// The look of a rewarded button: lit while there is a video for it, dimmed and spinning while there is none.
class RewardedAdsAbilityControl : public engine::Component {
public:
    static constexpr float TIME_BLOCK = 1;
    static constexpr int SkipUpdates = 60;  ///< Frames between two polls.

    static void Describe(engine::Fields<RewardedAdsAbilityControl>& fields);

    /// Locks the button for a second. For the moment at which it asks for its video.
    void OnClick();
    void StopCoroutineBlocking() { _corBloking.Stop(); }
    void ChangePlacement(std::string placementNew) { _placement = std::move(placementNew); }
    void RewardedVideoAvailabilityChanged(bool value);

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;

    engine::Routine CheckNextFrame();
    engine::Routine Block();
    bool IsVideoReady() const;
    void Adopt(bool isAvailable);

    engine::Ref<engine::Object> _adsIcon;
    engine::Ref<engine::Object> _indicator;
    engine::Ref<engine::Object> _glossFX;     ///< Optional.
    engine::Ref<engine::Animator> _animator;  ///< Optional.
    std::vector<engine::Ref<engine::Object>> _adsHide;
    std::vector<engine::Ref<engine::Object>> _adsShow;
    engine::Ref<engine::Texture> _spriteHideBtn;  ///< Optional, like the next.
    engine::Ref<engine::Texture> _spriteShowBtn;
    std::string _placement;
    engine::Vec3 _rotationEuler;

    engine::Ref<engine::Button> _button;
    engine::RoutineHandle _corBloking;
    bool _adAvailable = false;
    int _skipUpdatesLeft = SkipUpdates;
};

/// What a press on a rewarded button does: locks `button` for a moment, if it wears that look, and asks for the video.
/// With the debug switch on it only runs `reward`.
void WatchVideoFor(const engine::Object& button, const std::string& placement, std::function<void()> reward);
