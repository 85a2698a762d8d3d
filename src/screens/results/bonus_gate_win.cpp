/*
 * Swings a needle over a dial and keeps a reward button's offer equal to the sector under it.
 * Update recalculates the offer from the needle's angle, while the Swing routine moves the needle.
 * A stop locks the wheel, blinks the chosen picture the first time and then clicks the reward
 * button; when that button reports that it has closed, the wheel swings again unless it was
 * hidden. The reward button has to be set before the first update, which writes the offer to it.
 */
#include "screens/results/bonus_gate_win.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibration_config.h"
#include "screens/ads/reward_buttons.h"

using namespace engine;

namespace Shimrea {

namespace {

constexpr std::size_t CROSSED_MARKERS = 4;
constexpr std::size_t THIRD_REGION = 2;
constexpr std::size_t FOURTH_REGION = 3;

}  // namespace

std::optional<WheelSector> WheelSectorAt(float arrow, const std::vector<float>& angles) {
    std::size_t region = 0;
    // With markers at 90, 30 and -30, an arrow at 10 passes 30 and stops in region 1, and one at
    // exactly 30 gives nothing. The first marker is not compared, so an arrow above it also falls
    // in region 0.
    for (; region + 1 < angles.size() && arrow <= angles[region + 1]; ++region) {
        if (arrow == angles[region + 1]) return std::nullopt;
    }
    std::size_t multiplier = region;
    // Both tests read region, not multiplier, so the second can't undo the first: region 2 gives 3
    // and region 3 gives 2.
    if (angles.size() == CROSSED_MARKERS && region == THIRD_REGION) multiplier = FOURTH_REGION;
    if (angles.size() == CROSSED_MARKERS && region == FOURTH_REGION) multiplier = THIRD_REGION;
    return WheelSector{multiplier, region};
}

void BonusGateWin::Describe(Fields<BonusGateWin>& fields) {
    fields.Add("_menuSubGame", &BonusGateWin::_menuSubGame)
        .Add("_rootArrow", &BonusGateWin::_rootArrow)
        .Add("_speed", &BonusGateWin::_speed)
        .Add("_boundsAngleArrow", &BonusGateWin::_boundsAngleArrow)
        .Add("_vibrationConfig", &BonusGateWin::_vibrationConfig)
        .Add("_addRewardedButton", &BonusGateWin::_addRewardedButton)
        .Add("_bonusX", &BonusGateWin::_bonusX)
        .Add("_keepImages", &BonusGateWin::_keepImages)
        .Add("angleMarkers", &BonusGateWin::angleMarkers)
        .Add("images", &BonusGateWin::images)
        .Method("OnClickStopArrow", &BonusGateWin::OnClickStopArrow);
}

void BonusGateWin::OnShowMenu() {
    _menuSubGame->SetActive(true);
    // The wheel may still be swinging when it is shown again, and two routines would move the same
    // needle.
    _corArrow.Stop();
    _corArrow = StartRoutine(Swing());
}

void BonusGateWin::OnHide() {
    _isHide = true;
    _isLocked = false;
    _corArrow.Stop();
    _menuSubGame->SetActive(false);
}

void BonusGateWin::OnClickStopArrow() {
    // Further presses do nothing until the lock is released. The flag also ends the loop in Swing.
    if (std::exchange(_isLocked, true)) return;
    _corArrow.Stop();
    // The needle has moved since the last update.
    OfferSectorUnderArrow();
    AudioManager::PlayOneShot("GATE_REWARD");
    if (_vibrationConfig) _vibrationConfig->Vibrate();
    StartRoutine(Blink());
}

void BonusGateWin::SetAddRewardedhammers(Ref<AddRewardedHammersButton> button) {
    if (_addRewardedHammersButton) _addRewardedHammersButton->OnRewardedClosed.RemoveAll(this);
    _addRewardedHammersButton = std::move(button);
}

void BonusGateWin::Enabled() {
    _isAnimation = _isHide = _isLocked = false;
    // The markers are measured once per enabling, so moving them later has no effect until the
    // next one.
    angles = DialAngles(angleMarkers);
    for (const auto& image : images) image->SetEnabled(true);
}

void BonusGateWin::Disabled() {
    _isLocked = false;
    if (_addRewardedHammersButton) _addRewardedHammersButton->OnRewardedClosed.RemoveAll(this);
}

void BonusGateWin::OfferSectorUnderArrow() {
    // A needle exactly on a marker keeps the previous sector.
    _sector = WheelSectorAt(DialAngle(*_rootArrow), angles).value_or(_sector);
    const int multiplier = _bonusX.at(_sector.multiplier);
    // The multiplier has to be stored before the lines below, because FinnalyCoins reads it. The
    // sound plays on a change only.
    if (std::exchange(_multiplier, multiplier) != multiplier) AudioManager::PlayOneShot("WHEEL_OF_POWER");

    // The prize itself is already paid, so only the rest is on offer: with 50 paid and a
    // multiplier of 3, the reward is 100 while the button is given the full 150.
    _addRewardedHammersButton->SetRewardedHammers(FinnalyCoins() - _countDiamond);
    _addRewardedHammersButton->SetRewardedHammersForButton(FinnalyCoins());
    _addRewardedButton->SetBonusGateX(multiplier);
}

Routine BonusGateWin::Swing() {
    for (Sweep sweep; !_isLocked;) {
        sweep.Swing(*_rootArrow, _boundsAngleArrow, _speed);
        co_await NextFrame{};
    }
}

Routine BonusGateWin::Blink() {
    const Ref<Image> image = images.at(_sector.picture);
    if (!_keepImages) {
        for (const auto& each : images) each->SetEnabled(each == image);
    }
    if (!_isAnimation) {
        const Ref<Text> caption = image->Owner().Child(0).Get<Text>();
        co_await BlinkSector([image, caption](bool lit) {
            image->SetColor(lit ? WHITE : BLACK);
            caption->SetColor(lit ? BLACK : WHITE);
        });
        // Set once the blink has finished, so later stops skip it until the wheel is enabled
        // again.
        _isAnimation = true;
    }
    OnRewarded();
}

void BonusGateWin::OnRewarded() {
    _isLocked = false;
    AddRewardedHammersButton& button = *_addRewardedHammersButton;
    // Once, however many stops it takes.
    button.OnRewardedClosed.RemoveAll(this);
    button.OnRewardedClosed.Add(this, &BonusGateWin::RewardedClosed);
    if (button.Owner().IsActive()) button.OnClick();
}

void BonusGateWin::RewardedClosed() {
    if (!_isHide) OnShowMenu();
}

}  // namespace Shimrea
