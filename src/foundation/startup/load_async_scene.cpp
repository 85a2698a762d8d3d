#include "foundation/startup/load_async_scene.h"

#include "engine/storage/preferences.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_manager.h"
#include "sdk/core/morvane.h"

using namespace engine;

namespace MyUtilites {

void LoadAsyncScene::Describe(Fields<LoadAsyncScene>& fields) {
    fields.Add("_scene", &LoadAsyncScene::_scene)
        .Add("_mode", &LoadAsyncScene::_mode)
        .Add("_isAutoInit", &LoadAsyncScene::_isAutoInit)
        .Method("LoadSceneGame", static_cast<void (LoadAsyncScene::*)()>(&LoadAsyncScene::LoadSceneGame));
}

void LoadAsyncScene::LoadSceneGame(SceneName scene) {
    _scene = scene;
    const int index = static_cast<int>(scene);
    // The handler outlives this loader, which the load may destroy.
    Scenes::Load(index, _mode)->onDone.Add([index] {
        if (const Ref<Scene> loaded = Scenes::WithIndex(index)) Scenes::SetActive(*loaded);
    });
}

void LoadAsyncScene::Created() {
    if (!_isAutoInit) return;
    Saves::GameLaunchedNumber.Add(1);
    // Whoever agreed to the game's earlier consent screen is not asked again by the SDK.
    if (Saves::PrivacyPolicy.Value() == 1) Preferences::SetInt("MorvaneGDPR", 1);
    MorvaneSDK::Morvane::OnInitialized.Add(this, &LoadAsyncScene::LoadOnce);
}

void LoadAsyncScene::BeforeFirstFrame() {
    // The target frame rate sets the pace, whatever the display's refresh.
    Application::Current().SetVSyncCount(0);
    Application::Current().SetTargetFrameRate(ShimraManager::TARGET_FRAME_RATE);
}

void LoadAsyncScene::LoadOnce() {
    if (std::exchange(_isAutoInit, false)) LoadSceneGame();
}

}  // namespace MyUtilites
