#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/settings/player_settings.h"
#include "foundation/ui/data_provider.h"
#include "foundation/utils/function_timer.h"
#include "player/animation/player_animations.h"
#include "player/contact/player_handler.h"
#include "player/input/touch_input.h"
#include "player/movement/facing_strategies.h"
#include "player/movement/movement_strategies.h"

class BaseState;

class IPlayerStateSwitcher {
public:
    virtual ~IPlayerStateSwitcher() = default;

    /// Stops the current state, then announces, starts and makes current the first listed state that is a `T`.
    template <class T>
    void SwitchState(const IDataProvider& dataProvider = DataProvider()) {
        StartFirstState([](const BaseState& state) { return dynamic_cast<const T*>(&state) != nullptr; }, dataProvider);
    }
    /// Only announces the state and makes it current: the transitions stop and start states themselves.
    virtual void SwitchState(BaseState& baseState) = 0;
    /// Empty until the states have been built.
    virtual engine::Ref<BaseState> GetCurrentState() const = 0;

    template <class T>
    bool IsIn() const {
        return static_cast<bool>(GetCurrentState().template As<T>());
    }

private:
    virtual void StartFirstState(bool (*matches)(const BaseState&), const IDataProvider& dataProvider) = 0;
};

/// What every state is built with.
struct StateContext {
    engine::Ref<PlayerHandler> player;
    IPlayerStateSwitcher& stateSwitcher;
    engine::Ref<TouchInput> touchInput;
    engine::Ref<CameraController> cameraController;
    engine::Ref<Shimrea::PlayerSettings> playerSettings;
};

/// One way in which the girl moves. Exactly one is current at a time.
class BaseState : public engine::Referable {
public:
    /// She counts as grounded with ground this far below her centre.
    static constexpr float RAYCAST_LENGHT = 4;

    explicit BaseState(const StateContext& context);

    /// The class's name, by which the camera knows the state.
    std::string Name() const { return engine::TypeName(typeid(*this)); }
    /// Ends every handler and timer of the state.
    void Dispose() {
        DisposeObject();
        Expire();
    }

    virtual void Start(const IDataProvider& dataProvider) = 0;
    /// Transitions also stop a state that isn't running.
    virtual void Stop() {}
    /// A transition has put another state in this one's place, maybe without stopping it.
    virtual void Replaced() {}
    /// She is dead, or has taken the hit that kills her: no obstacle moves her any more.
    virtual bool IsFatal() const { return false; }
    /// Every physics step.
    virtual void LogicUpdate() = 0;
    /// After each frame's animation.
    virtual void LogicLateUpdate() {}
    /// She has touched a finish line.
    virtual void FinishLogic() {}

protected:
    /// The level is ending, maybe while this state runs.
    virtual void DisposeObject() {}

    bool IsControllerGrounded() const;

    /// From now on, the state hears her death whenever it is current, whichever way the death comes.
    void ListenForDeath();
    /// What the state does at her death, if it listens. All do but `DeadState` and those at the very end of the
    /// finish run, so that a death on the track always ends the run; most leave her dead at once.
    virtual void OnDeadPlayer() { SwitchToDead(); }

    void SetMovement(std::unique_ptr<IMovement> movement) { _movement = std::move(movement); }
    void SetRotate(std::unique_ptr<IRotateForward> rotateForward) { _rotateForward = std::move(rotateForward); }
    /// Makes her face along her motion from here on.
    void FaceAlongMotion(float speed);
    void Movement(engine::Vec3 direction, float speedForward, float speedSide);
    void ToRotateMovingForward(engine::Vec3 offset, engine::Vec3 direction);

    template <class T>
    void SwitchState(const IDataProvider& dataProvider = DataProvider()) {
        _stateSwitcher.SwitchState<T>(dataProvider);
    }
    // These play the state's trigger and switch to it.
    void StandStill();
    void Run();
    /// Runs if the finger asks for it, and else stands.
    void ReturnToRun();
    /// Tips her over and lets her fall.
    void Tumble();
    void SwitchToDead();
    /// Starts the finish run if she crossed its start in a state that couldn't, and says whether it did.
    bool StartPendingFinishRun();

    engine::Rigidbody& Body() const { return _player->GetRigitbody(); }
    PlayerAnimations& Animations() const { return _player->ToPlayerAnimations(); }
    void Play(AnimationState trigger) const { Animations().PlayAnimation(trigger); }
    /// False in hold mode while the finger is up.
    bool HasDirection() const { return _touchInput->GetDirection() != engine::Vec3{}; }
    void KeepInLane() const { KeepBetween(-_playerSettings->ClampX(), _playerSettings->ClampX()); }
    void KeepBetween(float left, float right) const;
    void StopOverGround() const { Body().SetVelocity(engine::UP * Body().Velocity().y); }
    /// Runs `action` once, unless her scene ends first.
    engine::Ref<Shimrea::Utils::FunctionTimer> After(float seconds, std::function<void()> action) const;

    engine::Ref<PlayerHandler> _player;
    IPlayerStateSwitcher& _stateSwitcher;
    engine::Ref<TouchInput> _touchInput;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<Shimrea::PlayerSettings> _playerSettings;
    std::unique_ptr<IMovement> _movement;
    std::unique_ptr<IRotateForward> _rotateForward;

private:
    /// Passes her death on to `OnDeadPlayer` while the state is current.
    void HearDeath();
};
