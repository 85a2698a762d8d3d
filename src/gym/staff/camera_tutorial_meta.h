#pragma once

#include "engine/engine.h"

NAMED_ENUM(StateCameraTutorial, None, Fridge, WaterMachine, MiniGame, MiniGmaUpgrade, Back);

/// Cuts away for a moment to wherever the tutorial wants the player to go.
class CameraTutorialMeta : public engine::Component {
public:
    static void Describe(engine::Fields<CameraTutorialMeta>& fields);

    StateCameraTutorial State() const { return _stateCameraTutorial; }
    void HideCamera() { Show(StateCameraTutorial::None); }

private:
    void BeforeFirstFrame() override;
    void Update() override;

    void BuildTutorial_OnChanged(int step);
    void BuildTutorialMiniGame_OnChanged(int step);
    void Show(StateCameraTutorial shot);
    void ShowSoon(StateCameraTutorial shot);
    float LengthOfShot() const;

    engine::Ref<engine::Object> _cameraFridge;
    engine::Ref<engine::Object> _cameraWaterMachine;
    engine::Ref<engine::Object> _cameraMiniGame;
    engine::Ref<engine::Object> _cameraMiniGameUpgrade;
    float _timeDurationFridgeTutorial = 1.5f;
    float _timeDurationWaterTutorial = 1.5f;
    float _timeDurationMiniGameTutorial = 1.5f;      ///< Until the battle zone unlocks.
    float _timeDurationMiniGameBackTutorial = 0.5f;  ///< And after that.
    float _timeDurationMiniGameUpgradeTutorial = 1.5f;
    float _startTimeCamera = 0.4f;

    StateCameraTutorial _stateCameraTutorial = StateCameraTutorial::None;
    float _timeTutorial = 0;  ///< When the shot began.
};

/// Shows how to move while the avatar stands idle.
class TutorialMove : public engine::Component {
public:
    static void Describe(engine::Fields<TutorialMove>& fields);

    void ActiveMoveTutorial() { _tutorialmMove->SetActive(true); }
    void DeactiveMoveTutorial() { _tutorialmMove->SetActive(false); }

private:
    void BeforeFirstFrame() override;

    engine::Ref<engine::Object> _tutorialmMove;
};
