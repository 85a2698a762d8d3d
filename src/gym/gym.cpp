/*
 * Makes the gym's component types known to the application. `RegisterGym` is the one function
 * visible from outside; it passes the application through five local helpers, each of which
 * registers the types of one area. Nothing is created here and no state is kept, so a change to
 * these lists affects only which types the application knows.
 */
#include "gym/gym.h"

#include "gym/battles/arena_rating_panel.h"
#include "gym/battles/battle_panel.h"
#include "gym/battles/energy_counter.h"
#include "gym/battles/hero_upgrades.h"
#include "gym/battles/info_hero_dashboard_panel.h"
#include "gym/battles/mini_game_events.h"
#include "gym/battles/mini_game_results.h"
#include "gym/battles/mini_game_zone.h"
#include "gym/battles/reception_upgrades.h"
#include "gym/location/build_button_component.h"
#include "gym/location/dashboard_trigger.h"
#include "gym/location/gym_exits.h"
#include "gym/location/location_component.h"
#include "gym/location/meta_game_controller.h"
#include "gym/location/open_location_button.h"
#include "gym/simulation/bunch_of_money.h"
#include "gym/simulation/bunch_of_money_storage.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/simulation/guest.h"
#include "gym/simulation/storage_money.h"
#include "gym/staff/assistance_panel.h"
#include "gym/staff/au_pair.h"
#include "gym/staff/camera_tutorial_meta.h"
#include "gym/staff/hero_stations.h"
#include "gym/staff/hire_zone.h"
#include "gym/staff/level_up_fx.h"
#include "gym/staff/player_meta_controller.h"
#include "gym/staff/reception.h"
#include "gym/staff/water_machine.h"
#include "gym/staff/window_quest_pointer.h"

using namespace engine;

namespace {

// Each type named in a list must be complete at this point, which is why the headers above are
// included in full.
void RegisterLocation(Application& application) {
    application.Register<OpenLocationButton, LocationNotification, LocationController, ExitMetaGame, BackMetaGame>();
    application.Register<FadeScreen, MetaGameController, LocationEvents, UILocation, DashboardTrigger>();
    application.Register<Location, LocationComponent, BuildButtonComponent>();
    application.Register<BuildingComponent, Builnding, WorldBuildingUI, ActivatedParticalSystem>();
}

void RegisterSimulation(Application& application) {
    application.Register<GameHandleMeta, Guest, GuestClothesMeta, Fridge, WaterMachine>();
    application.Register<BunchOfMoney, BunchOfMoneyStorage, Dolars_FX, StorageMoney, PackMoney>();
    application.Register<AuPair, AuPairTrigger, BuyAssistancePanel, FirstFreeAssistance, AssistantFingerTutorial>();
    application.Register<AssistancePanel>();
}

void RegisterAvatar(Application& application) {
    application.Register<PlayerMetaController, PlayerView, LevelUp_FX>();
    application.Register<CameraTutorialMeta, TutorialMove, Window_QuestPointer>();
}

// Only classes that can be created are listed. `UpgradeRow` and `ReceptionUpgrade` are abstract,
// so they are left out; their fields still reach the four reception rows, which inherit `Describe`
// from `ReceptionUpgrade`, and that one pulls in the row's fields through `Base`.
void RegisterUpgrades(Application& application) {
    application.Register<ReceptionInfo, Administration, Sofa, DamageUpdateTrigger, HealthUpdateTrigger>();
    application.Register<AdministrationPanel, UpgradeDamagePlayerMeta, UpgradeHealthPlayerMeta>();
    application.Register<UpgradeCoolerCapacity, UpgradePlayerBottleCapacity, UpgradePecentIncome, UpgradePecentSpeed>();
}

// `MiniGameWin` and `MiniGameLose` stand here without their base, `MiniGameResult`, which has pure
// virtual methods and can't be created.
void RegisterBattles(Application& application) {
    application.Register<EnergyCounter, BattlePanel, SkinChangeFight, BattleInfoTrigger, MiniGameZone>();
    application.Register<MiniGameTutorial, MiniGameEvents, UIMiniGame, ReturnMetaGame, MiniGameWin, MiniGameLose>();
    application.Register<ArenaRatingPanel, InfoHeroDashboardPanel>();
}

}  // namespace

// A new helper has to be called here as well, or its types stay unregistered.
void RegisterGym(Application& application) {
    RegisterLocation(application);
    RegisterSimulation(application);
    RegisterAvatar(application);
    RegisterUpgrades(application);
    RegisterBattles(application);
}
