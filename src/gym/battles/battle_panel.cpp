/*
 * Runs the panel that offers the next battle: it picks an opponent, compares the two sides and
 * starts the fight for a price in energy. `BattleInfoTrigger` opens and closes it as the player
 * enters and leaves a zone. `OpenPanel` fills `_currentBattleInfo`, which the stats, the save and
 * the start of the battle then read, so it has to come first. `CheckEnergy` chooses between the
 * battle info and the countdown to enough energy, and runs again when the wait ends or a restore
 * is granted.
 */
#include "gym/battles/battle_panel.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"
#include "foundation/settings/name_enemy.h"
#include "foundation/startup/game_settings_manager.h"
#include "gym/battles/energy_counter.h"
#include "gym/battles/mini_game_zone.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/tutorial_steps.h"
#include "player/skins/skin_settings.h"
#include "screens/ads/advertising_adapter.h"
#include "screens/rewards/skin_draw.h"
#include "sdk/analytics/events_meta_progress.h"

using namespace engine;

namespace {

constexpr int PERCENT = 100;

// Looked up at each call, so the damage and health read through it are current. The game handle
// and its config must both exist by then.
const Shimrea::MetaConfig& Config() {
    return *GameHandleMeta::Instance()->MetaConfig();
}

}  // namespace

// Compares health alone, as the weaker side's share of the stronger. With `percentMedium` at 30,
// an enemy of 150 against a player of 200 gives 75, above 70, so Normal; one of 130 gives 65, so
// Easy. When the enemy is at least as strong, `percentHard` draws the line between Normal and Hard
// in the same way.
BattleDifficulty DifficultyOf(int playerHealth, int enemyHealth, float percentMedium, float percentHard) {
    if (playerHealth > enemyHealth) {
        // In whole percent.
        const int ratio = enemyHealth * PERCENT / playerHealth;
        // The bound itself counts as Easy: a ratio of exactly 70 against a limit of 70 is not
        // above it.
        return static_cast<float>(ratio) > PERCENT - percentMedium ? BattleDifficulty::Normal : BattleDifficulty::Easy;
    }
    // Here the player's health is no greater than the enemy's, so this also keeps a zero out of
    // the division below.
    if (enemyHealth <= 0) return BattleDifficulty::Normal;
    // Multiplied before dividing, as whole-number division of the smaller health by the larger
    // would give 0.
    const int ratio = playerHealth * PERCENT / enemyHealth;
    return static_cast<float>(ratio) > PERCENT - percentHard ? BattleDifficulty::Normal : BattleDifficulty::Hard;
}

// Turns 125.7 into "2:05". The seconds are rounded down before formatting, because the format
// rounds to nearest and would show 119.8 as "1:60". Minutes are not carried into hours: 3700 gives
// "61:40".
std::string CountdownText(float seconds) {
    const float minutes = std::floor(seconds / 60);
    return fmt::format("{:.0f}:{:02.0f}", minutes, std::floor(seconds - minutes * 60));
}

void SkinChangeFight::Describe(Fields<SkinChangeFight>& fields) {
    fields.Add("_portrait", &SkinChangeFight::_portrait).Add("_allSkinsSettings", &SkinChangeFight::_allSkinsSettings);
}

// Stores the default when nothing is selected yet, so that `SkinRandom` afterwards has a selected
// skin to leave out.
void SkinChangeFight::SkinPlayer() {
    if (Saves::SelectedStoreItem.Value().empty()) Saves::SelectedStoreItem.SetValue(DEFAULT_SKIN_ID);
    if (ShimraManager::GameSettingsManager::Instance()) Show(Saves::SelectedStoreItem.Value());
}

std::string SkinChangeFight::SkinRandom() {
    // A copy of the list, so leaving out the player's skin does not touch the store's own items.
    auto items = AllStoreItems();
    std::erase_if(items, [](const auto& item) { return item->Id() == Saves::SelectedStoreItem.Value(); });
    // With no other skin to choose, the default is returned and the portrait is left as it was.
    if (items.empty()) return BattleInfoScene::DEFAULT_SKIN;
    const std::string id = Random().Pick(items)->Id();
    Show(id);
    return id;
}

void SkinChangeFight::Show(const std::string& skinId) {
    // The callback holds the portrait's handle and not this component, and tests both it and the
    // sprite, as either can be empty when the load ends.
    _allSkinsSettings->GetSkinSettings(skinId)->LoadPortrait(PortraitPlacement::Market,
                                                             [portrait = _portrait](const Ref<Sprite>& sprite) {
                                                                 if (portrait && sprite) portrait->SetSprite(sprite);
                                                             });
}

void BattlePanel::Describe(Fields<BattlePanel>& fields) {
    using Self = BattlePanel;
    fields.Add("_loadAsyncScene", &Self::_loadAsyncScene)
        .Add("_energyCounter", &Self::_energyCounter)
        .Add("_assistanceAnimator", &Self::_assistanceAnimator)
        .Add("_textBattleName", &Self::_textBattleName)
        .Add("_battleInfoSceneList", &Self::_battleInfoSceneList)
        .Add("_enemySkin", &Self::_enemySkin)
        .Add("_playerSkin", &Self::_playerSkin)
        .Add("_scene", &Self::_scene)
        .Add("_panelBattleInfo", &Self::_panelBattleInfo)
        .Add("_nameEnemy", &Self::_nameEnemy)
        .Add("_textDamagePlayer", &Self::_textDamagePlayer)
        .Add("_textHealthPlayer", &Self::_textHealthPlayer)
        .Add("_textDamageEnemy", &Self::_textDamageEnemy)
        .Add("_textHealthEnemy", &Self::_textHealthEnemy)
        .Add("_textDifficulty", &Self::_textDifficulty)
        .Add("_textEnergyStart", &Self::_textEnergyStart)
        .Add("_panelNotEnough", &Self::_panelNotEnough)
        .Add("_textTimeRestore", &Self::_textTimeRestore)
        .Add("_textEnergyMissing", &Self::_textEnergyMissing)
        .Add("_localizedEasy", &Self::_localizedEasy)
        .Add("_localizedNormal", &Self::_localizedNormal)
        .Add("_localizedHard", &Self::_localizedHard)
        .Add("_localizedEnergy", &Self::_localizedEnergy)
        .Method("OpenMiniGame", &Self::OpenMiniGame)
        .Method("RestoreEnergyAds", &Self::RestoreEnergyAds);
}

// Can be called while the panel is already open: the sound and the animation are then skipped, but
// the opponent's name and skin are chosen afresh.
void BattlePanel::OpenPanel() {
    if (curretnState != "Show") {
        curretnState = "Show";
        AudioManager::PlayOneShot("CLICK_BUTTON");
        _assistanceAnimator->SetTrigger("Show");
    }
    _isShow = true;
    int index = Saves::BattleSceneLoad.Value();
    // A saved index past the last battle starts the list over: with 3 battles, 3 becomes 0. The
    // list must hold at least one battle, or `at` below throws.
    if (index > std::ssize(_battleInfoSceneList) - 1) {
        Saves::BattleSceneLoad.SetValue(0);
        index = 0;
    }
    // Comes before `SkinRandom`, which leaves out the skin that this call makes sure is selected.
    _playerSkin->SkinPlayer();
    const auto gym = GameHandleMeta::Instance();
    const std::string name = gym->NameConfig() ? gym->NameConfig()->GetName() : NameEnemy::DEFAULT_NAME;
    _nameEnemy->SetText(name);
    // Taken as a copy, so the name, skin and strength filled in below do not alter the entry in
    // the list.
    _currentBattleInfo = _battleInfoSceneList.at(static_cast<std::size_t>(index));
    _currentBattleInfo.NameEnemy = name;
    _currentBattleInfo.SkinEnemy = _enemySkin->SkinRandom();
    _currentBattleInfo.DamageEnemy = TruncateToInt(gym->GetDamageEnemyLocation());
    _currentBattleInfo.HealthEnemy = TruncateToInt(gym->GetHealyhEnemyLocation());
    _textBattleName->SetTerm(_currentBattleInfo.BattleName);
    // Who she would fight is worth seeing while she waits for the energy too.
    ShowStats();
    CheckEnergy();
}

// Leaves both inner panels as they are. Clearing `_isShow` is what stops the countdown, since the
// not-enough panel may still be active.
void BattlePanel::ClosePanel() {
    if (curretnState != "Hide") {
        curretnState = "Hide";
        _assistanceAnimator->SetTrigger("Hide");
    }
    _isShow = false;
}

void BattlePanel::OpenMiniGame() {
    // `std::exchange` returns the old value, so a second press stops here and the battle is not
    // counted or paid for twice.
    if (std::exchange(_isStarting, true)) return;
    // Added before the report, so that the number sent includes this battle.
    Saves::BattlesStartedCount.Add(1);
    EventsMetaProgress::ReportStartBattle(Saves::BattlesStartedCount.Value(), Config().GetCurrentDamage(),
                                          Config().GetCurrentHealth(), _currentBattleInfo.DamageEnemy,
                                          _currentBattleInfo.HealthEnemy);
    // The energy is not checked again here: `CheckEnergy` must have found enough of it beforehand.
    _energyCounter->TakingAwayEnergy(Cost());
    Scenes::Unload(Scenes::WithIndex(static_cast<int>(_scene)));
    _loadAsyncScene->LoadSceneGame(_currentBattleInfo.NameScene);
}

void BattlePanel::RestoreEnergyAds() {
    // Any value but 0 grants the energy at once, without a video.
    if (Saves::ForceRewardedAds.Value() != 0) return RestoreEnergy();
    AdvertisingAdapter::Instance()->ShowRewardedVideo(WhileAlive(*this, [this] { RestoreEnergy(); }),
                                                      "meta_energy_restore");
}

void BattlePanel::Update() {
    if (_isShow && _panelNotEnough->IsActiveInHierarchy()) ShowCountdown();
}

// Shows exactly one of the two inner panels. Having just enough energy counts as enough.
void BattlePanel::CheckEnergy() {
    const bool isEnough = _energyCounter->GetEnergy() >= Cost();
    _panelBattleInfo->SetActive(isEnough);
    _panelNotEnough->SetActive(!isEnough);
    if (isEnough) return InitBattleInfo();
    // The length of the wait and the moment it began are kept together, as `ShowCountdown` works
    // out the rest from both.
    _durationRestoreEnergy = _energyCounter->CheckEnergyTime(Cost());
    _timeRestore = Time::Now();
}

// Fills up to the price of one battle and no further: at a cost of 10, energy 4 gets 6 more, and
// energy 12 gets 0.
void BattlePanel::RestoreEnergy() {
    // What came back by itself while the video played is kept: a restore never takes energy away.
    _energyCounter->UpEnergy(std::max(0, Cost() - _energyCounter->GetEnergy()));
    CheckEnergy();
}

// Reached only with enough energy, so a battle that cannot be paid for yet is shown but not saved.
void BattlePanel::InitBattleInfo() {
    ShowStats();
    Serializer::Save(BattleName, _currentBattleInfo);
}

void BattlePanel::ShowStats() {
    const int playerHealth = Config().GetCurrentHealth();
    _textDamagePlayer->SetNumber(Config().GetCurrentDamage());
    _textHealthPlayer->SetNumber(playerHealth);
    _textDamageEnemy->SetNumber(_currentBattleInfo.DamageEnemy);
    _textHealthEnemy->SetNumber(_currentBattleInfo.HealthEnemy);
    _textEnergyStart->SetNumber(Cost());
    // Damage is displayed but has no part in the difficulty, which rests on the two health values.
    const BattleDifficulty difficulty =
        DifficultyOf(playerHealth, _currentBattleInfo.HealthEnemy, Config().PercentMedium(), Config().PercentHard());
    switch (difficulty) {
        case BattleDifficulty::Easy: _textDifficulty->SetTerm(_localizedEasy); break;
        case BattleDifficulty::Normal: _textDifficulty->SetTerm(_localizedNormal); break;
        case BattleDifficulty::Hard: _textDifficulty->SetTerm(_localizedHard); break;
    }
}

void BattlePanel::ShowCountdown() {
    // When the time is up the energy is checked again. Either the panels switch and the next line
    // returns, or a new wait begins with a fresh length.
    if (Time::Now() - _timeRestore > _durationRestoreEnergy) CheckEnergy();
    if (!_panelNotEnough->IsActiveInHierarchy()) return;
    // With a wait of 90 s begun at 100, the time 130 leaves 60, shown as "1:00". The floor of 0
    // keeps a negative time off the screen.
    const float remaining = std::max(0.0f, _durationRestoreEnergy - (Time::Now() - _timeRestore));
    _textTimeRestore->SetText(CountdownText(remaining));
    // Worked out anew each time, so the missing amount falls as energy comes back during the wait.
    _textEnergyMissing->SetTerm(_localizedEnergy, {std::to_string(Cost() - _energyCounter->GetEnergy())});
}

void BattleInfoTrigger::Describe(Fields<BattleInfoTrigger>& fields) {
    fields.Add("_battlePanel", &BattleInfoTrigger::_battlePanel)
        .Add("_miniGameZone", &BattleInfoTrigger::_miniGameZone);
}

// The tutorial's hint is hidden on arrival only during the step that sends the player here; the
// panel opens at any step.
void BattleInfoTrigger::AvatarEntered(PlayerMetaController&) {
    if (Saves::BuildTutorialMiniGame.Value() == BattleStep::GO_TO_ZONE) _miniGameZone->HideTutorial();
    _battlePanel->OpenPanel();
}

// Brings the hint back if the player leaves while that step is still the current one. Once the
// step has moved on, leaving only closes the panel.
void BattleInfoTrigger::AvatarLeft(PlayerMetaController&) {
    if (Saves::BuildTutorialMiniGame.Value() == BattleStep::GO_TO_ZONE) _miniGameZone->ShowTutorial();
    _battlePanel->ClosePanel();
}
