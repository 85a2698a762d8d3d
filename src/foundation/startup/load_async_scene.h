#pragma once

#include "engine/engine.h"

/// The scenes, by their index in settings/project.
NAMED_ENUM(SceneName, Loading, Game, Location, MiniGameFightPalm, MiniGameFightPalmV2);

namespace MyUtilites {

/// Loads a scene and makes it the active one: when asked to, or by itself once the SDK is ready.
class LoadAsyncScene : public engine::Component {
public:
    static void Describe(engine::Fields<LoadAsyncScene>& fields);

    void LoadSceneGame() { LoadSceneGame(_scene); }
    void LoadSceneGame(SceneName scene);

private:
    void Created() override;
    void BeforeFirstFrame() override;
    void LoadOnce();

    SceneName _scene = SceneName::Loading;
    engine::LoadMode _mode = engine::LoadMode::Single;
    bool _isAutoInit = true;  ///< This is the loader of the first scene, which also counts the launch.
};

}  // namespace MyUtilites
