/*
 * Turns the notices of a level's course into saved progress and open screens. Created subscribes
 * the handlers; each then updates what it must and opens a panel. Both kinds of win pass through
 * NoteWin and OpenRewardScreen, which stores the coins in GameManager first, because OpenWinScreen
 * reads them back from there instead of taking them as an argument.
 */
#include "foundation/events/game_events.h"

#include "foundation/events/win_route.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_manager.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/startup/load_async_scene.h"
#include "foundation/ui/ui.h"
#include "screens/rewards/finish_upgrades_panel.h"
#include "sdk/analytics/events_analytics.h"

using namespace engine;
using ShimraManager::GameManager;
using ShimraManager::GameSettingsManager;

namespace {

/// The gym's tutorial waits at this step for a win in the runner.
constexpr int TUTORIAL_AWAITS_WIN = 5;
/// Up to this many levels the gift bar fills at its first rate.
constexpr int LEVELS_OF_FIRST_GIFT = 5;

const GameSettings& Settings() {
    return *GameSettingsManager::Instance()->GameSettings();
}

void NoteWin() {
    Saves::ShowedTrySkinLvl.SetValue(0);
    if (Saves::ShowedTrySkin.Value() == 1) Saves::LevelTrySkin.Add(1);
    // Only a win at step 5 moves the tutorial on, to 6; at other steps the value stays as it is.
    if (Saves::BuildTutorialNew.Value() == TUTORIAL_AWAITS_WIN) Saves::BuildTutorialNew.Add(1);
}

/// The level has been counted by now.
void OpenRewardScreen(int coins, bool isBossWin) {
    GameManager::Instance()->SetCoinLevel(coins);
    UI& screens = *UI::Instance();
    // The first match decides: a prize level comes before the offer of a tried skin, and the plain
    // win screen is left for when neither applies.
    if (Settings().IsPrizeLevel(Saves::LevelComplete.Value())) {
        screens.Open(PanelId::Prize);
    } else if (!Saves::SelectedTrySkinItem.Value().empty()) {
        // The kind of win travels as the panel's data, since OpenWinScreen isn't called on this
        // path.
        screens.Open(PanelId::TryNewSkinBuy, DataProvider(isBossWin));
    } else {
        OpenWinScreen(isBossWin);
    }
}

}  // namespace

bool WinCompletesGift() {
    // Level 5 still counts at the first rate, level 6 at the second.
    const bool isFirstGift = Saves::LevelComplete.Value() <= LEVELS_OF_FIRST_GIFT;
    const float delta = isFirstGift ? Settings().GiftProgressDeltaFirst() : Settings().GiftProgressDelta();
    // Only looks ahead and saves nothing: a bar at 80 with a step of 20 reaches 100 and counts as
    // full.
    return Saves::GiftProgress.Value() + delta >= 100;
}

void OpenWinScreen(bool isBossWin) {
    const PanelId screen = isBossWin && !WinCompletesGift() ? PanelId::WinGate : PanelId::WinPanel;
    UI::Instance()->Open(screen, DataProvider(GameManager::Instance()->CoinLevel()));
}

void GameEvents::Created() {
    // GameWin is a coroutine that may wait for a panel, so it is started as a task; the other
    // handlers run straight through.
    OnGameWin.Add(this, [this](int coins) { StartTask(*this, GameWin(coins)); });
    OnGameGateWin.Add(this, &GameEvents::GameGateWin);
    OnGameLose.Add(this, &GameEvents::GameLose);
    OnGameLoad.Add(this, &GameEvents::GameLoad);
    OnGameStart.Add(this, &GameEvents::GameStart);
    OnRestartGame.Add(this, &GameEvents::RestartGame);
    OnFightShimreaGame.Add(this, &GameEvents::FightShimreaGame);
    OnGameStartTrySkin.Add(this, &GameEvents::GameStartTrySkin);
}

Routine GameEvents::GameWin(int coins) {
    NoteWin();
    // The reward screen waits until the upgrades panel is closed, or both would be opened at once.
    // A boss win has no such step.
    if (FinishUpgradesPanel::CanShowUpgradeOnFinish())
        co_await UI::Instance()->OpenAndWaitClose(PanelId::FinishUpgrades);
    OpenRewardScreen(coins, false);
}

void GameEvents::GameGateWin(int coins) {
    NoteWin();
    OpenRewardScreen(coins, true);
}

void GameEvents::GameLose() {
    UI::Instance()->Open(PanelId::LosePanel);
    if (const auto analytics = EventsAnalytics::Instance()) analytics->AnalyticsEventFailLevel();
}

void GameEvents::GameLoad() {
    UI::Instance()->Open(PanelId::StartPanel);
    const int rateUsLevel = Settings().NumberLevelRateUs();
    // A setting of 0 turns the request off. Otherwise it comes at exactly that level, and only
    // while RateUs is still 0.
    if (rateUsLevel == 0 || Saves::LevelComplete.Value() != rateUsLevel || Saves::RateUs.Value() != 0) return;
    Saves::RateUs.SetValue(1);
    UI::Instance()->Open(PanelId::RateUs);
}

void GameEvents::GameStart() {
    Saves::LevelCountTapToPlay.Add(1);
    if (const auto analytics = EventsAnalytics::Instance()) {
        analytics->AnalyticsEventTapToPlay();
        analytics->AnalyticsEventStartLevel();
    }
    UI::Instance()->Open(PanelId::GamePlayPanel);
}

void GameEvents::RestartGame() {
    GameSettingsManager::ReturnTriedSkin();
    // The next run starts at normal speed, whatever scale the last one ended with.
    Time::SetScale(1);
    Scenes::Load(static_cast<int>(SceneName::Game));
}

void GameEvents::FightShimreaGame() {
    UI::Instance()->Open(PanelId::FightShimrea);
    // Raised after the panel is opened, because listeners are told that the battle screen is
    // there.
    OnFightShimreaStart();
}

void GameEvents::GameStartTrySkin() {
    // The same panel as in GameStart, but the tap count and the analytics are left alone.
    UI::Instance()->Open(PanelId::GamePlayPanel);
}
