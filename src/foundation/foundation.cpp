/*
 * Gathers the foundation's component and settings types into themed lists and registers them with
 * the application. RegisterFoundation is the one way in: it passes the same application to each
 * list in turn, and the lists hand nothing to one another. A new type needs its header included
 * above and a place in the list that fits it; until it is registered, asset files can't name it.
 */
#include "foundation/foundation.h"

#include "foundation/audio/audio_ambience.h"
#include "foundation/audio/audio_cues.h"
#include "foundation/audio/vibration_config.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/camera/camera_locks.h"
#include "foundation/camera/camera_state_settings.h"
#include "foundation/debug/custom_debug.h"
#include "foundation/debug/debug_buttons.h"
#include "foundation/debug/debug_pages.h"
#include "foundation/debug/keep_in_sight.h"
#include "foundation/debug/switch_camera_panel.h"
#include "foundation/debug/test_gift_skin.h"
#include "foundation/debug/timer_level_debug.h"
#include "foundation/effects/effects.h"
#include "foundation/events/game_events.h"
#include "foundation/localization/language_fonts.h"
#include "foundation/localization/privacy_policy_localizer.h"
#include "foundation/localization/text_helpers.h"
#include "foundation/localization/toggle_localization_container.h"
#include "foundation/notifications/notifications_controller.h"
#include "foundation/palette/coloring.h"
#include "foundation/palette/palitra_manager.h"
#include "foundation/settings/arena_config.h"
#include "foundation/settings/ass_grow_settings.h"
#include "foundation/settings/fight_shimrea_settings.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/guest_config.h"
#include "foundation/settings/level_segments_config.h"
#include "foundation/settings/level_settings.h"
#include "foundation/settings/meta_config.h"
#include "foundation/settings/name_enemy.h"
#include "foundation/settings/obstacle_drone_settings.h"
#include "foundation/settings/obstacle_girls_settings.h"
#include "foundation/settings/player_meta_config.h"
#include "foundation/settings/player_settings.h"
#include "foundation/settings/praise_settings.h"
#include "foundation/settings/store_page_settings.h"
#include "foundation/settings/touch_settings.h"
#include "foundation/startup/game_assets.h"
#include "foundation/startup/game_manager.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/startup/load_async_scene.h"
#include "foundation/ui/panel_buttons.h"
#include "foundation/ui/panel_examples.h"
#include "foundation/ui/ui.h"
#include "foundation/utils/adaptive_quality.h"
#include "foundation/utils/lifetime_components.h"
#include "foundation/utils/screen_fit.h"
#include "foundation/utils/ui_helpers.h"

using namespace engine;

namespace {

// Holds the settings of several folders together, so a type's folder doesn't always tell its list:
// VibrationConfig has its header under audio and CameraStateSettings under camera, yet both are
// registered here. The using directives end with the function, which keeps their names out of the
// other lists.
void RegisterSettings(Application& application) {
    using namespace Shimrea;
    using namespace Modules::Store;
    application.Register<PlayerSettings, TouchSettings, AssGrowSettings, CameraStateSettings, VibrationConfig>();
    application.Register<GameSettings, LevelSettings, LevelSegmentsConfig, FightShimreaSettings>();
    application.Register<ObstacleDroneSettings, ObstacleGirlsSettings, PraiseSettings>();
    application.Register<MetaConfig, PlayerMetaConfig, GuestConfig, ArenaConfig, NameEnemy>();
    application.Register<StoreItemSettings, StoreItemSettingsExtended, StorePageSettings>();
}

// Covers the screen stack, its general buttons and the example panels. A screen such as the win or
// lose panel has no type of its own in this list.
void RegisterScreenStack(Application& application) {
    application.Register<UI, Panel, ButtonBackUI, Parvel::OpenPanelById>();
    application.Register<UIExample::PanelExample, UIExample::DestroyablePanelExample, UIExample::OpenPanelButton>();
}

// GameEvents stands beside GameManager and GameSettingsManager, whose instances its handlers call;
// the UI that it also calls is registered with the screen stack.
void RegisterGameScene(Application& application) {
    using namespace ShimraManager;
    application
        .Register<MyUtilites::LoadAsyncScene, GameManager, GameSettingsManager, GameAssets, ConfigGame, GameEvents>();
    // GameCameraSettings goes with the camera's components here, unlike CameraStateSettings, which
    // is among the settings.
    application.Register<CameraController, GameCameraSettings, LockCameraX, LockCameraY>();
}

// AudioManager, through which the flying rewards play their sounds, is registered here, while the
// VibrationConfig they also use is not.
void RegisterSounds(Application& application) {
    application.Register<AudioManager, MusicInMain, PlayAudioOnEnable, AudioPlayerLocal, AudioDrone>();
    application.Register<AudioOnAnimationEvent, AudioRating, ButtonWithAudioOnClick>();
}

// Palitra is nested in ShimraManager, so this list opens the inner namespace, where
// RegisterGameScene opens only the outer one.
void RegisterPalettes(Application& application) {
    using namespace ShimraManager::Palitra;
    application.Register<PalitraManager, PalitraAsset, LevelPalette>();
    application.Register<Coloring, ColoringEnv, ColoringImg, ColoringShader, ColoringTMP, ColoringTMPColorFont>();
}

void RegisterLanguages(Application& application) {
    // These three deal with fonts, and the next line with the text itself.
    application.Register<AddLocalizationResources, DynamicFontFromResources, FontSwapper>();
    application.Register<TextSizeCopy, TranslateAppend, TranslateFormat>();
    // Shimra is a separate namespace from the Shimrea of the other lists; swapping one for the
    // other would not find these types.
    application.Register<Shimra::ToggleLocalizationContainer, Shimra::PrivacyPolicyLocalizer>();
}

// The types come from several namespaces, so each name is qualified in place and no using
// directive is needed. DisablerNonDebug is found here, not among the debug tools.
void RegisterHelpers(Application& application) {
    application.Register<Shimrea::Utils::AdaptiveQualitySettingFPS, Shimrea::TopOffsetSafeArea, SafeAreaSizeOffset>();
    application.Register<MyUtilites::DontDestroy, MyUtilites::DisablerNonDebug, DisableOnIosAndroid>();
    application.Register<AspectRatioSize, FadeInCanvasGroup, FadeInImage, CheckActiveButton, HideOnRestart>();
    application.Register<MouseUIClickthrough, CopyCameraUIPosition, MyUtilites::LookAtCamera>();
    application.Register<RotateGift, RotateRectTransform>();
}

// No build switch surrounds this list or the call to it, so asset files can name the debug tools
// wherever RegisterFoundation runs.
void RegisterDebugTools(Application& application) {
    using namespace Shimrea;
    application.Register<CustomDebug, ForceRewardedAds, AddDiamondCurrencyDebug, AddEnergyDebug>();
    application.Register<AddUnaccountedPointsDebug, GenerateAnrDebugButton, AssSizeDebug, DebugLevel>();
    application.Register<NextAnimationDebug, RestartGameDebug, VibroDebug, WinDebug>();
    application.Register<TimerLevelDebug, TestGiftSkin, SwitchCameraPanel, DebugPages>();
    application.Register<KeepInSight, StepAsideDebug>();
}

}  // namespace

void RegisterFoundation(Application& application) {
    RegisterSettings(application);
    RegisterScreenStack(application);
    RegisterGameScene(application);
    RegisterSounds(application);
    // The only list kept outside this file: the effects folder has its own, and a new effect goes
    // there.
    RegisterEffects(application);
    RegisterPalettes(application);
    RegisterLanguages(application);
    RegisterHelpers(application);
    // Registered directly, being the only type of its group.
    application.Register<Shimrea::NotificationsController>();
    RegisterDebugTools(application);
}
