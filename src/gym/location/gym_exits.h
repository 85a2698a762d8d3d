#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "foundation/startup/load_async_scene.h"
#include "gym/staff/avatar_zone.h"
#include "player/animation/animation_names.h"

/// The gym's door. Standing still in it leaves, once the tutorial has come that far.
class ExitMetaGame : public AvatarZone {
public:
    static void Describe(engine::Fields<ExitMetaGame>& fields);

    bool IsExit() const { return _isExit; }
    /// Leaves the gym, unless this door or the other one has done so already.
    void ExitGame();
    void LoadSceneGame() const;

private:
    void Created() override;
    void Update() override;
    void AvatarEntered(PlayerMetaController& avatar) override;
    void AvatarLeft(PlayerMetaController& avatar) override;

    void BuildTutorial_OnChanged(int step);
    void Swing(AnimationState state);

    float _durationExit = 1.5f;
    SceneName _scene = SceneName::Location;
    std::vector<engine::Ref<engine::Object>> _deactiveDoor;  ///< Shown while the tutorial asks her to leave.
    engine::Ref<engine::Object> _tutorialFinger;             ///< Optional.
    engine::Ref<engine::Object> _glowDoor;
    bool _isMovePlayer = true;    ///< Without it the door counts down whether she is there or not.
    bool _isTriggerExit = false;  ///< Entering is enough.
    engine::Ref<ExitMetaGame> _exitMetaGame;
    engine::Ref<engine::Animator> _animator;  ///< Optional.

    engine::Ref<PlayerMetaController> _playerMetaController;  ///< While she is inside.
    engine::Vec3 _lastPositionPlayer;
    float _timeExit = 0;  ///< Since when she has stood still.
    bool _isExit = false;
    AnimationState _animationState = AnimationState::None;
};

/// The button that leaves the gym, at any step of the tutorial.
class BackMetaGame : public engine::Component {
public:
    static void Describe(engine::Fields<BackMetaGame>& fields);

    void OnClick();
    void LoadSceneGame() const;

private:
    void Enabled() override;

    engine::Ref<engine::Object> _tutorialFinger;  ///< Optional.
    SceneName _scene = SceneName::Location;
    float _clickBlockEndTime = 0;
};
