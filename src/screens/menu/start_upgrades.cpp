/*
 * Sells two upgrades for coins or for a watched video. PumpingManager listens to the saved balance
 * and upgrade levels, has UpgradeStates choose a state for each button and passes it on. A click
 * on a button spends coins, while AdsButton runs the video and then calls DoUpgradeAds on the
 * upgrade above it. Both ways end in Complete, which grants the level. DidUpgradeThisLevel is the
 * shared record of videos watched, and a change of LevelComplete clears it.
 */
#include "screens/menu/start_upgrades.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibration_config.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_settings_manager.h"
#include "screens/ads/rewarded_ads_ability_control.h"

using namespace engine;

namespace Shimrea {
namespace {

/// `DidUpgradeThisLevel` once a second video has followed the first.
constexpr int TWO_VIDEOS_WATCHED = 3;

void SetActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) object->SetActive(active);
}

}  // namespace

// Coins come first: a video is offered only for an upgrade the player can't afford. With costs of
// 100 and 250, 120 coins, no video watched and a variant that isn't one of the two named below,
// the result is Normal and Ads. With 50 coins it is Disable and Ads, as only the dearer one offers
// a video.
std::array<UpgradeState, 2> UpgradeStates(std::array<int, 2> costs, int coins, std::string_view variant,
                                          int didUpgrade) {
    const auto offersVideo = [&](int i) {
        // Each upgrade gives one video here. After a mark of 1, index 0 is out and index 1 still
        // offers; at 3 neither does.
        if (variant == "offer_both_watch_both") return didUpgrade != TWO_VIDEOS_WATCHED && didUpgrade != i + 1;
        // In the other variants one video, on either button, uses up the offer for both.
        if (didUpgrade != 0) return false;
        // At equal costs index 1 counts as the dearer.
        const int dearer = costs[0] > costs[1] ? 0 : 1;
        return variant == "offer_both_watch_once" || i == dearer;
    };
    const auto stateOf = [&](int i) {
        if (coins >= costs[i]) return UpgradeState::Normal;
        return offersVideo(i) ? UpgradeState::Ads : UpgradeState::Disable;
    };
    return {stateOf(0), stateOf(1)};
}

void UpgradeButton::Describe(Fields<UpgradeButton>& fields) {
    fields.Add("_stateNormal", &UpgradeButton::_stateNormal)
        .Add("_upgradeTutorial", &UpgradeButton::_upgradeTutorial)
        .Add("_stateAds", &UpgradeButton::_stateAds)
        .Add("_stateDisable", &UpgradeButton::_stateDisable)
        .Add("_tutorailPumping", &UpgradeButton::_tutorailPumping)
        .Add("_cost", &UpgradeButton::_cost)
        .Add("_numLevel", &UpgradeButton::_numLevel)
        .Add("_fx", &UpgradeButton::_fx)
        .Add("_fxFrame", &UpgradeButton::_fxFrame)
        .Add("_levelLocalized", &UpgradeButton::_levelLocalized);
}

void UpgradeButton::UpdateButtonText() {
    for (const Ref<Text>& text : _cost) text->SetNumber(GetCost());
    for (const Ref<Text>& text : _numLevel) text->SetText(_levelLocalized.Format(_upgrade.level.Value()));
}

// Doesn't check the balance itself. It relies on Show leaving the button interactable only in the
// Normal state, where the coins cover the cost.
void UpgradeButton::DoUpgrade() {
    Saves::SoftCurrency.Add(-GetCost());
    Complete("coins");
}

void UpgradeButton::DoUpgradeAds() {
    const bool isSecond = Saves::DidUpgradeThisLevel.Value() != 0;
    // The first video leaves this button's own mark, the next one leaves 3. It is stored before
    // Complete, so that a refresh set off by the grant already counts this video.
    Saves::DidUpgradeThisLevel.SetValue(isSecond ? TWO_VIDEOS_WATCHED : _upgrade.videoMark);
    Complete("ads");
}

void UpgradeButton::Created() {
    BaseButton::Created();
    _button->onClick.Add(this, &UpgradeButton::DoUpgrade);
}

void UpgradeButton::Enabled() {
    // _fx stands for both effects: where it is set, _fxFrame has to be set too.
    if (!_fx) return;
    _fx->Stop();
    _fxFrame->Stop();
}

void UpgradeButton::Show(UpgradeState state) {
    _state = state;
    SetActive(_stateNormal, state == UpgradeState::Normal);
    SetActive(_stateAds, state == UpgradeState::Ads);
    SetActive(_stateDisable, state == UpgradeState::Disable);
    SetActive(_upgradeTutorial, state != UpgradeState::Disable);
    // In the Ads state the coin button is off, so a click on it can't spend coins.
    _button->SetInteractable(state == UpgradeState::Normal);
}

void UpgradeButton::Complete(const char* paidWith) {
    AudioManager::PlayOneShot("UPGRADE");
    TutorialState& tutorial = *TutorialStateStatic::TutorialStateGame;
    // The reference writes to the shared tutorial state, and only the step that belongs to this
    // button is ended.
    if (tutorial == _tutorailPumping) tutorial = TutorialState::None;
    _upgrade.Grant(paidWith);
    if (!_fx) return;
    for (const Ref<Particles>& effect : {_fx, _fxFrame}) {
        effect->Owner().SetActive(true);
        effect->Restart();
    }
}

void AdsButton::OnClicked() {
    // Needed just for the placement name, so a missing parent doesn't stop the video.
    const Ref<UpgradeButton> owner = GetInParents<UpgradeButton>();
    WatchVideoFor(Owner(), owner ? owner->Upgrade().placement : "Empty",
                  WhileAlive(*this, [this] { RewardedComplete(); }));
}

void AdsButton::RewardedComplete() {
    // Looked up through the interface once the video has paid out, so a parent that isn't an
    // UpgradeButton can take the reward too.
    const Ref<IButtonUpgrade> upgrade = GetInParents<IButtonUpgrade>();
    if (!upgrade) return Log::Warning("IButtonUpgrade is null");
    upgrade->DoUpgradeAds();
}

void PumpingManager::Describe(Fields<PumpingManager>& fields) {
    fields.Add("_vibroConfig", &PumpingManager::_vibroConfig);
}

void PumpingManager::BeforeFirstFrame() {
    Saves::LevelUpgradePushForce.OnChanged().Add(this, &PumpingManager::Upgraded);
    Saves::LevelUpgradeWalls.OnChanged().Add(this, &PumpingManager::Upgraded);
    Saves::SoftCurrency.OnChanged().Add(this, &PumpingManager::UpdateABPumping);
    Saves::LevelComplete.OnChanged().Add(this, [] { Saves::DidUpgradeThisLevel.SetValue(0); });
    UpdateABPumping();
}

// Runs for either upgrade level. A change of coins alone goes to UpdateABPumping, which leaves the
// texts as they are.
void PumpingManager::Upgraded() {
    UpdateABPumping();
    if (_vibroConfig) _vibroConfig->Vibrate();
    UpdateTexts();
}

void PumpingManager::UpdateTexts() {
    for (const Ref<IButtonUpgrade>& button : _buttons) button->UpdateButtonText();
}

void PumpingManager::UpdateABPumping() {
    // Needs at least two buttons, and their order matters: UpgradeStates compares the mark with
    // index + 1, so the first button's videoMark has to be 1 and the second's 2.
    const auto states =
        UpgradeStates({_buttons.at(0)->GetCost(), _buttons.at(1)->GetCost()}, Saves::SoftCurrency.Value(),
                      Saves::BothAdUpgrades.Value(), Saves::DidUpgradeThisLevel.Value());
    for (std::size_t i = 0; i < states.size(); ++i) {
        switch (states[i]) {
            case UpgradeState::Normal: _buttons[i]->SetStateNormal(); break;
            case UpgradeState::Ads: _buttons[i]->SetStateAds(); break;
            case UpgradeState::Disable: _buttons[i]->SetStateDisable(); break;
        }
    }
}

}  // namespace Shimrea

void UpgradeFinishWell::Describe(Fields<UpgradeFinishWell>& fields) {
    fields.Base<UpgradeButton>()
        .Add("_textsXUpgrade", &UpgradeFinishWell::_textsXUpgrade)
        .Add("_distanceLocalized", &UpgradeFinishWell::_distanceLocalized)
        .Add("_maxLocalized", &UpgradeFinishWell::_maxLocalized);
}

// Adds the wall distance to the usual cost and level texts. A reach of 2.5 is formatted with one
// decimal into _distanceLocalized; when WallReach returns nothing, _maxLocalized is shown instead.
void UpgradeFinishWell::UpdateButtonText() {
    UpgradeButton::UpdateButtonText();
    const GameSettings& settings = *ShimraManager::GameSettingsManager::Instance()->GameSettings();
    const std::optional<float> reach = WallReach(settings, Upgrade().level.Value());
    const std::string label = reach ? _distanceLocalized.Format(FormatFixed(*reach, 1)) : _maxLocalized.ToString();
    for (const Ref<Text>& text : _textsXUpgrade) text->SetText(label);
}
