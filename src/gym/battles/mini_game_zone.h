#pragma once

#include <vector>

#include "engine/engine.h"

namespace engine {
class Animator;
class Particles;
}  // namespace engine

/// The gym's battle zone: closed until the battle tutorial's camera has shown it, then open.
class MiniGameZone : public engine::Component {
public:
    static void Describe(engine::Fields<MiniGameZone>& fields);

    void LockMiniGame();
    /// With the effects and the sound of its opening, or quietly.
    void UnlockMiniGame(bool isPlayFX);
    void ShowTutorial();
    void HideTutorial();

private:
    void BeforeFirstFrame() override;
    void Destroyed() override;

    void BuildTutorialMiniGame_OnChanged(int step);

    engine::Ref<engine::Object> _clozeZone;
    engine::Ref<engine::Object> _activeeZone;
    engine::Ref<engine::Object> _tutorialFinger;
    engine::Ref<engine::Object> _tutorialFx;
    engine::Ref<engine::Animator> _activeAnimator;
    engine::Ref<engine::Particles> _unlockFX;
};

/// The hint at the hero's stats stations, after the first battle.
class MiniGameTutorial : public engine::Component {
public:
    static void Describe(engine::Fields<MiniGameTutorial>& fields);

    void ShowTutorial();
    void HideTutorial();

private:
    void BeforeFirstFrame() override;
    void Destroyed() override;

    engine::Ref<engine::Object> _tutorialFinger;
    std::vector<engine::Ref<engine::Particles>> _particalSystemFX;
};
