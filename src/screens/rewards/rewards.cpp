/*
 * Makes the component types of the reward screens known to the application, grouped by chests,
 * gift and the two skin offers. The Parvel namespace is opened only inside the function, so its
 * types can be named there without a prefix.
 */
#include "screens/rewards/rewards.h"

#include "screens/rewards/finish_upgrades_panel.h"
#include "screens/rewards/gift.h"
#include "screens/rewards/keep_skin.h"
#include "screens/rewards/prize_screen.h"
#include "screens/rewards/try_skin.h"

using namespace engine;

void RegisterRewards(Application& application) {
    using namespace Parvel;
    application.Register<ScreenPrizeManager, SuitcaseRewardedButton, NoThanksPrizeButton>();
    application.Register<PrizeItemCoins, PrizeItemHammers, PrizeItemSkin>();
    application.Register<GiftPanelController, OpenGiftButton, GiftWinRefuseButton, FinishUpgradesPanel>();
    application.Register<OpenTryNewSkin, TrySkinLogic, TrySkinReceiveButton, TrySkinRefuse>();
    application.Register<TryNewSkinBuy, TrySkinBuyReceiveButton, TrySkinBuyRefuse>();
}
