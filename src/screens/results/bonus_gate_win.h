#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "runner/battle/sweep.h"

class AddRewardedHammersButton;
class VibrationConfig;

namespace engine {
class Image;
}

namespace Shimrea {

/// Where the needle of a wheel points: which multiplier it offers and which picture blinks.
struct WheelSector {
    std::size_t multiplier = 0;
    std::size_t picture = 0;

    bool operator==(const WheelSector&) const = default;
};

/// The sector of a needle at `arrow` degrees over markers of descending angle; nothing exactly on a marker. The
/// first marker only bounds the dial. A wheel of four markers offers the multiplier of its lowest region in the
/// region above it, and the other way round, while their pictures stay where they are.
std::optional<WheelSector> WheelSectorAt(float arrow, const std::vector<float>& angles);

/// The multiplier wheel of a won battle. It keeps a reward button's offer in step with its swinging needle, and
/// presses that button once the player has stopped it.
class BonusGateWin : public engine::Component {
public:
    static void Describe(engine::Fields<BonusGateWin>& fields);

    /// Shows the wheel, and swings the needle from its left end.
    void OnShowMenu();
    void OnBonusGateMenu() { OnShowMenu(); }
    /// Closes it for good.
    void OnHide();
    /// The first stop blinks before it asks for the reward; later ones ask at once.
    void OnClickStopArrow();

    /// The prize already paid, which the wheel multiplies.
    int CountDiamond() const { return _countDiamond; }
    void SetCountDiamond(int amount) { _countDiamond = amount; }
    /// The button that pays the rest.
    const engine::Ref<AddRewardedHammersButton>& AddRewardedhammers() const { return _addRewardedHammersButton; }
    void SetAddRewardedhammers(engine::Ref<AddRewardedHammersButton> button);
    /// The multiplier under the needle.
    int GetX() const { return _multiplier; }
    int FinnalyCoins() const { return _countDiamond * _multiplier; }
    bool IsSwinging() const { return _corArrow.IsRunning(); }

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override { OfferSectorUnderArrow(); }

    void OfferSectorUnderArrow();
    engine::Routine Swing();
    engine::Routine Blink();
    void OnRewarded();
    void RewardedClosed();

    engine::Ref<engine::Object> _menuSubGame;  ///< The visible part.
    engine::Ref<engine::Object> _rootArrow;
    float _speed = 1;  ///< Crossings a second.
    float _boundsAngleArrow = 0;
    engine::Ref<VibrationConfig> _vibrationConfig;             ///< Optional.
    engine::Ref<AddRewardedHammersButton> _addRewardedButton;  ///< Reports the multiplier to analytics.
    std::vector<int> _bonusX{2, 5, 3};
    bool _keepImages = false;                               ///< The other sectors stay after a stop.
    std::vector<engine::Ref<engine::Object>> angleMarkers;  ///< Where each sector begins, in descending angle.
    std::vector<engine::Ref<engine::Image>> images;         ///< Each has its caption as its first child.

    std::vector<float> angles;
    engine::Ref<AddRewardedHammersButton> _addRewardedHammersButton;
    engine::RoutineHandle _corArrow;
    WheelSector _sector;
    int _multiplier = 0;
    int _countDiamond = 0;
    bool _isHide = false;
    bool _isLocked = false;
    bool _isAnimation = false;  ///< It has blinked.
};

}  // namespace Shimrea
