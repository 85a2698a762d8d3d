/*
 * Runs the result panels after a gym battle and the way back to the gym. The rating panel drives
 * them: once its board is drawn, the win or lose panel rolls points, works out the reward and
 * shows both, and once the board settles it reveals the way on and reports the result. The amounts
 * are kept in fields between the two steps, so drawing must come before settling. Rating points
 * reach the saves through a short timer.
 */
#include "gym/battles/mini_game_results.h"

#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "foundation/settings/arena_config.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/utils/function_timer.h"
#include "gym/battles/arena_rating_panel.h"
#include "runner/battle/fight_shimrea_mini_game_system.h"
#include "screens/ads/advertising_adapter.h"
#include "sdk/analytics/events_analytics.h"
#include "sdk/analytics/events_meta_progress.h"

using namespace engine;

namespace {

/// After the board is drawn.
constexpr float POINTS_DELAY = 0.45f;

int PointsIn(Vec2 range) {
    // Drops the fraction, so a roll of 12.9 gives 12 points.
    return TruncateToInt(Random().Range(range.x, range.y));
}

const ArenaConfig& Arena() {
    return *ShimraManager::GameSettingsManager::Instance()->ArenaConfig();
}

}  // namespace

int MiniGameReward(int rewardIncrease, int diamondUp, int battlesWon) {
    // With a base of 50, 10 more per win and 3 battles won, the reward is 50 + 3 * 10 = 80.
    return rewardIncrease + battlesWon * diamondUp;
}

void ReturnMetaGame::Describe(Fields<ReturnMetaGame>& fields) {
    fields.Add("_loadAsync", &ReturnMetaGame::_loadAsync)
        .Add("_scene", &ReturnMetaGame::_scene)
        .Method("OnClick", &ReturnMetaGame::OnClick);
}

void ReturnMetaGame::OnClick() {
    // The flag is never cleared, so a second press cannot show another ad or unload and load the
    // scenes twice.
    if (std::exchange(_isLeaving, true)) return;
    AdvertisingAdapter::Instance()->ShowInterstitial("int_meta_battle_exit");
    Scenes::Unload(Scenes::WithIndex(static_cast<int>(_scene)));
    _loadAsync->LoadSceneGame();
}

void MiniGameResult::Describe(Fields<MiniGameResult>& fields) {
    fields.Add("_raitingPoint", &MiniGameResult::_raitingPoint)
        .Add("_arenaRatingPanel", &MiniGameResult::_arenaRatingPanel)
        .Add("_rewardIncrease", &MiniGameResult::_rewardIncrease)
        .Add("_typeDuel", &MiniGameResult::_typeDuel)
        .Add("_diamondUp", &MiniGameResult::_diamondUp);
}

void MiniGameResult::Created() {
    _arenaRatingPanel->OnCreateDashboard.Add(this, &MiniGameResult::BoardDrawn);
    _arenaRatingPanel->OnCompleteDashboard.Add(this, &MiniGameResult::BoardSettled);
}

void MiniGameResult::Destroyed() {
    // The panel may already be gone when this is destroyed, and then there is nothing to
    // unsubscribe from.
    if (!_arenaRatingPanel) return;
    _arenaRatingPanel->OnCreateDashboard.RemoveAll(this);
    _arenaRatingPanel->OnCompleteDashboard.RemoveAll(this);
}

void MiniGameResult::ReportDuel(bool won) const {
    const auto analytics = EventsAnalytics::Instance();
    if (!analytics) return;
    const bool isDouble = _typeDuel == TypeDuel::DoubleDuel;
    const std::string result = std::string(isDouble ? "double_" : "duel_") + (won ? "win" : "lose");
    const int taps = FightShimreaMiniGameSystem::NumberTapPlayer();
    // The player's taps go into the win or the lose slot, with zero in the other. A double duel
    // won with 40 taps reports "double_win", 40, 0, and a single one lost reports "duel_lose", 0,
    // 40.
    analytics->AnalyticsEventMetaDuel(isDouble ? "meta_double_tap_fight" : "meta_duel_fight", result, won ? taps : 0,
                                      won ? 0 : taps);
}

int MiniGameResult::WinReward() const {
    return MiniGameReward(_rewardIncrease, _diamondUp, Saves::LevelWinMiniGame.Value());
}

void MiniGameResult::CountPointsSoon(int points) {
    // The callback captures the number alone and not `this`, so it does not depend on the result
    // panel still existing. A loss passes a negative number.
    Shimrea::Utils::FunctionTimer::Create(GetScene(), [points] { Saves::UnaccountedPoints.Add(points); }, POINTS_DELAY);
}

void MiniGameWin::Describe(Fields<MiniGameWin>& fields) {
    fields.Base<MiniGameResult>()
        .Add("_diamondText", &MiniGameWin::_diamondText)
        .Add("_winGate", &MiniGameWin::_winGate);
}

void MiniGameWin::BoardDrawn() {
    // Rolled once and stored, because `BoardSettled()` must report the same number that the player
    // saw.
    _pointWin = PointsIn(Arena().PointsWin());
    // Shown and kept for the report. Unlike `MiniGameLose`, this method does not add it to
    // `SoftCurrency`.
    _currencies = WinReward();
    _raitingPoint->SetText("+" + std::to_string(_pointWin));
    _diamondText->SetNumber(_currencies);
    CountPointsSoon(_pointWin);
}

void MiniGameWin::BoardSettled() {
    _winGate->SetActive(true);
    // The board counts places from 0, so 1 is added and the top place is reported as 1.
    EventsMetaProgress::ReportWinBattle(Saves::BattlesStartedCount.Value(), _currencies, _pointWin,
                                        Board().CurrentPointPlayer(), Board().CurrentIndexPlayer() + 1);
}

void MiniGameLose::Describe(Fields<MiniGameLose>& fields) {
    fields.Base<MiniGameResult>()
        .Add("_textEarned", &MiniGameLose::_textEarned)
        .Add("_continueBtn", &MiniGameLose::_continueBtn)
        .Add("_diamondLosePercent", &MiniGameLose::_diamondLosePercent)
        .Add("_returnMetaGame", &MiniGameLose::_returnMetaGame)
        .Method("OnBack", &MiniGameLose::OnBack);
}

void MiniGameLose::OnBack() {
    // Goes through the shared click handler, so its guard against repeated presses covers this
    // button too.
    _returnMetaGame->OnClick();
}

void MiniGameLose::BeforeFirstFrame() {
    ReportDuel(false);
    AudioManager::ToggleMusicQuiet(true);
    AudioManager::PlayOneShot("FAIL");
}

void MiniGameLose::BoardDrawn() {
    // The loser gets a fraction of the winner's reward, rounded down: 0.25 of 90 is 22.5, which
    // pays 22.
    _currencies = TruncateToInt(_diamondLosePercent * static_cast<float>(WinReward()));
    _textEarned->SetNumber(_currencies);
    // Kept as a positive amount. The minus sign is added for the label, for the saved points and
    // for the report, so a roll of 15 shows "-15" and counts as -15.
    _raitingPointDown = PointsIn(Arena().PointsLose());
    _raitingPoint->SetText("-" + std::to_string(_raitingPointDown));
    Saves::SoftCurrency.Add(_currencies);
    CountPointsSoon(-_raitingPointDown);
}

void MiniGameLose::BoardSettled() {
    // Revealed here, after the points have been rolled and the payout saved in `BoardDrawn()`.
    _continueBtn->SetActive(true);
    EventsMetaProgress::ReportLoseBattle(Saves::BattlesStartedCount.Value(), _currencies, -_raitingPointDown,
                                         Board().CurrentPointPlayer(), Board().CurrentIndexPlayer() + 1);
}
