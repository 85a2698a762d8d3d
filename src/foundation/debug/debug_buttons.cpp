/*
 * Carries out the clicks of the tester's buttons by writing to `Saves`, raising events or calling
 * components directly. The buttons that add an amount share one base, which finds and wires the
 * button, while each subclass supplies its own OnClick. The components derived from DebugOnly
 * inherit its first-frame check of the build. Where a click both saves and raises an event, the
 * order decides whether listeners read the old or the new value.
 */
#include "foundation/debug/debug_buttons.h"

#include "engine/animation/animator.h"
#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/ui/ui.h"
#include "gym/location/location_events.h"
#include "player/animation/animation_names.h"
#include "player/contact/player_handler.h"
#include "runner/levels/level_manager.h"

using namespace engine;

namespace Shimrea {

void AmountDebugButton::Describe(Fields<AmountDebugButton>& fields) {
    fields.Add("_amount", &AmountDebugButton::_amount)
        .Add("_button", &AmountDebugButton::_button)
        .Method("OnClick", &AmountDebugButton::OnClick);
}

void AmountDebugButton::BeforeFirstFrame() {
    _button = Get<Button>();
    // Inactive::Include also finds a button that is switched off at this moment. One of the two
    // lookups must succeed, since the next step uses the result.
    if (!_button) _button = GetInChildren<Button>(Inactive::Include);
    // OnClick is virtual, so this one registration reaches the subclass's version.
    _button->onClick.Add(this, &AmountDebugButton::OnClick);
}

void AddDiamondCurrencyDebug::OnClick() {
    Saves::DiamondCurrency.Add(_amount);
}

void AddEnergyDebug::OnClick() {
    LocationEvents::OnDebugUpdateEnergy(_amount);
}

void AddUnaccountedPointsDebug::OnClick() {
    Saves::UnaccountedPoints.Add(_amount);
}

void DebugOnly::BeforeFirstFrame() {
    if (!Application::Current().Options().debugBuild) Owner().SetActive(false);
}

void AssSizeDebug::Describe(Fields<AssSizeDebug>& fields) {
    fields.Method("ResizeAss", &AssSizeDebug::ResizeAss);
}

void AssSizeDebug::ResizeAss(bool isUp) {
    constexpr float STEP = 1;
    const Ref<PlayerHandler> player = Scenes::Find<PlayerHandler>();
    if (!player) return;
    // The step goes through the player's health rather than a scale.
    if (isUp) {
        player->HealthSystem().Heal(STEP);
    } else {
        player->HealthSystem().Damage(STEP);
    }
}

void DebugLevel::Describe(Fields<DebugLevel>& fields) {
    fields.Add("_textLevel", &DebugLevel::_textLevel);
}

void DebugLevel::Enabled() {
    _textLevel->SetText(LevelManager::Namelevel());
}

void NextAnimationDebug::Describe(Fields<NextAnimationDebug>& fields) {
    fields.Add("_maxAnimation", &NextAnimationDebug::_maxAnimation)
        .Add("_animatorGirl", &NextAnimationDebug::_animatorGirl)
        .Method("OnClick", &NextAnimationDebug::OnClick);
}

void NextAnimationDebug::OnClick() {
    Saves::SkinWin.Add(1);
    // Keeps the value from 0 to `_maxAnimation` - 1: with 3 it runs 0, 1, 2, 0. The save moves on
    // even when no animator is found below.
    if (Saves::SkinWin.Value() >= _maxAnimation) Saves::SkinWin.SetValue(0);
    const Ref<Animator> animator = _animatorGirl->GetInChildren<Animator>();
    if (!animator) return;
    // The number goes in before the trigger, so the animator already holds it when Play fires.
    animator->SetInt(EnumName(AnimationParametrs::ID), Saves::SkinWin.Value());
    animator->SetTrigger(EnumName(AnimationState::Play));
}

void RestartGameDebug::Describe(Fields<RestartGameDebug>& fields) {
    fields.Method("OnRestartClick", &RestartGameDebug::OnRestartClick)
        .Method("OnNextLevelRestartClick", &RestartGameDebug::OnNextLevelRestartClick);
}

void RestartGameDebug::OnRestartClick() {
    GameEvents::OnAllRestartGame();
    Restart();
}

void RestartGameDebug::OnNextLevelRestartClick(int value) {
    constexpr int TUTORIAL_BEFORE_GYM = 5;
    GameEvents::OnAllRestartGame();
    // Listeners of OnAllRestartGame have read the old count by now, while those of OnRestartGame
    // will read the new one.
    Saves::LevelComplete.Add(value);
    // Only step 5 is moved on, to 6; any other step is kept.
    if (Saves::BuildTutorialNew.Value() == TUTORIAL_BEFORE_GYM)
        Saves::BuildTutorialNew.SetValue(TUTORIAL_BEFORE_GYM + 1);
    Restart();
    Saves::LevelTrySkin.Add(value);
}

void RestartGameDebug::Restart() {
    // With a skin on trial the panel opens instead, and OnRestartGame is not raised here.
    if (!Saves::SelectedTrySkinItem.Value().empty()) return UI::Instance()->Open(PanelId::TryNewSkinBuy);
    GameEvents::OnRestartGame();
}

void VibroDebug::Describe(Fields<VibroDebug>& fields) {
    fields.Add("_vibrationDebugConfig", &VibroDebug::_vibrationDebugConfig)
        .Add("_countVibro", &VibroDebug::_countVibro)
        .Method("PlayVibro", &VibroDebug::PlayVibro)
        .Method("PlayVibroDuration", &VibroDebug::PlayVibroDuration);
}

void VibroDebug::PlayVibro() {
    // A count of 0 or less still vibrates once. The calls follow each other with no wait between
    // them.
    for (int i = 0; i < std::max(_countVibro, 1); ++i) _vibrationDebugConfig->Vibrate();
}

void VibroDebug::PlayVibroDuration() {
    _vibrationDebugConfig->Vibrate();
}

void WinDebug::Describe(Fields<WinDebug>& fields) {
    fields.Method("WinGame", &WinDebug::WinGame);
}

void WinDebug::WinGame(int coin) {
    // The count goes up before the event, so its listeners read the new one: with 4 levels
    // complete it becomes 5, and the run timer logs level 6.
    Saves::LevelComplete.Add(1);
    GameEvents::OnGameWin(coin);
}

}  // namespace Shimrea
