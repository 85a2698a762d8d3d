#include "foundation/foundation.h"

#include "foundation/camera/camera_state_settings.h"
#include "foundation/settings/ass_grow_settings.h"
#include "foundation/settings/fight_shimrea_settings.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/level_segments_config.h"
#include "foundation/settings/level_settings.h"
#include "foundation/settings/meta_config.h"
#include "foundation/settings/name_enemy.h"
#include "foundation/settings/obstacle_drone_settings.h"
#include "foundation/settings/obstacle_girls_settings.h"
#include "foundation/settings/player_meta_config.h"
#include "foundation/settings/store_page_settings.h"
#include "foundation/settings/touch_settings.h"
#include "foundation/ui/panel_examples.h"
#include "foundation/ui/ui.h"

using namespace engine;

namespace {

void RegisterSettings(Application& application) {
    using namespace Shimrea;
    using namespace Modules::Store;
    application.Register<TouchSettings, AssGrowSettings, CameraStateSettings>();
    application.Register<GameSettings, LevelSettings, LevelSegmentsConfig, FightShimreaSettings>();
    application.Register<ObstacleDroneSettings, ObstacleGirlsSettings>();
    application.Register<MetaConfig, PlayerMetaConfig, NameEnemy>();
    application.Register<StoreItemSettings, StoreItemSettingsExtended, StorePageSettings>();
}

void RegisterScreenStack(Application& application) {
    application.Register<UI, Panel>();
    application.Register<UIExample::PanelExample, UIExample::DestroyablePanelExample, UIExample::OpenPanelButton>();
}

}  // namespace

void RegisterFoundation(Application& application) {
    RegisterSettings(application);
    RegisterScreenStack(application);
}
