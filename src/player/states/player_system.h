#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "player/states/base_state.h"
#include "player/states/transitions.h"

/// The girl's state machine. It lives in the game scene and owns her states and transitions.
class PlayerSystem : public engine::Component, public IPlayerStateSwitcher {
public:
    static void Describe(engine::Fields<PlayerSystem>& fields);

    /// Builds the states, waits for her animator, calls `callback` and starts her standing.
    engine::Routine Setup(engine::Ref<PlayerHandler> player, std::function<void()> callback);
    bool PlayerLoaded() const { return _playerLoaded; }
    engine::Ref<Shimrea::PlayerSettings> PlayerSettings() const { return _playerSettings; }

    using IPlayerStateSwitcher::SwitchState;
    void SwitchState(BaseState& baseState) override;
    engine::Ref<BaseState> GetCurrentState() const override { return _currentState; }

    void LogicUpdate();
    void LogicLateUpdate();
    void FinishLogic();

    /// Raised with a state just before it becomes current. The first state is not announced.
    engine::Event<BaseState&> OnStateChanged;

private:
    void Destroyed() override;
    void StartFirstState(bool (*matches)(const BaseState&), const IDataProvider& dataProvider) override;

    template <class... States>
    void BuildStates(const StateContext& context);
    template <class Transition, class From, class To>
    void AddTransition(const StateContext& context);
    template <class T>
    BaseState& FirstState() const;

    engine::Ref<TouchInput> _touchInput;
    engine::Ref<Shimrea::PlayerSettings> _playerSettings;
    engine::Ref<CameraController> _cameraController;

    std::vector<std::unique_ptr<BaseState>> _allStates;
    std::vector<std::unique_ptr<BaseTransition>> _transitions;
    engine::Ref<BaseState> _currentState;
    bool _playerLoaded = false;
};
