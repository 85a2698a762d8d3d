/*
 * Hands the component types of the game's screens to the application, so that asset files can name
 * them. RegisterScreens is the way in: it runs four local helpers, for ads, start screen, HUD and
 * results, and then RegisterRewards and RegisterStoreAndMenus. The local helpers share nothing but
 * the application and differ only in the types they list.
 */
#include "screens/screens.h"

#include "screens/ads/advertising_adapter.h"
#include "screens/ads/reward_buttons.h"
#include "screens/ads/rewarded_ads_ability_control.h"
#include "screens/hud/ass_grow_ui.h"
#include "screens/hud/balance_arrows.h"
#include "screens/hud/game_play_logic.h"
#include "screens/hud/gameplay_tutor_panel.h"
#include "screens/hud/girl_size_screen_outline.h"
#include "screens/hud/praise_pop_up_panel.h"
#include "screens/hud/upgrade_card.h"
#include "screens/hud/world_collect_component.h"
#include "screens/menu/currency_counters.h"
#include "screens/menu/level_count.h"
#include "screens/menu/start_game_logic.h"
#include "screens/menu/tap_to_play_start_game.h"
#include "screens/results/bonus_gate_win.h"
#include "screens/results/gameplay_win_panel.h"
#include "screens/results/lose_screen.h"
#include "screens/results/screen_exit.h"
#include "screens/results/sequences.h"
#include "screens/results/win_game_logic.h"
#include "screens/results/win_gate_logic.h"
#include "screens/rewards/rewards.h"
#include "screens/store/store.h"

using namespace engine;

namespace {

// TrySkinReceiveButton holds a list of RewardedAdsAbilityControl as well, so that type matters
// beyond the coin, hammer and dollar buttons registered here.
void RegisterAds(Application& application) {
    application.Register<AdvertisingAdapter, RewardedAdsAbilityControl>();
    application.Register<AddRewardedCoinsButton, AddRewardedHammersButton, AddRewardedDolllarsButton>();
}

// OpenTryNewSkin is not among these types, although it is a button of the start screen.
void RegisterStartScreen(Application& application) {
    application.Register<StartGameLogic, LevelPanleInfo, TapToPlayStartGame, LevelCount>();
    application.Register<CoinsCounter, DollatsCounter, HammersCounter>();
}

void RegisterHud(Application& application) {
    application.Register<GamePlayLogic, AssGrowUI, BeamLogic, TrolleyPositionPanel, GameplayTutorPanel>();
    application.Register<PraisePopUpPanel, WorldCollectComponent, GirlSizeScreenOutline, UpgradeCard>();
}

void RegisterResults(Application& application) {
    using namespace CompleteProjectCoverTemplate;
    // The using directive holds for this function alone, and the types from Shimrea and Parvel are
    // spelled out with their namespace.
    application.Register<WinGameLogic, GameplayWinPanel, GameplayLosePanel, SetGameLoseData, ScreenExit>();
    application.Register<WinGateLogic, Shimrea::BonusGateWin>();
    application.Register<BaseSequence, BaseWinSequence, SetActiveObject, WaitForSecond, Parvel::WaitForSecondFloat>();
}

}  // namespace

void RegisterScreens(Application& application) {
    RegisterAds(application);
    RegisterStartScreen(application);
    RegisterHud(application);
    RegisterResults(application);
    RegisterRewards(application);
    RegisterStoreAndMenus(application);
}
