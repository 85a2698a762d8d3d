#pragma once

#include "player/states/base_state.h"

/// Moves the girl into one fixed state when an obstacle asks for it, unless she is dead or dying.
/// It stops `from` whether or not that is her current state, which looks wrong but is meant.
class BaseTransition : public engine::Referable {
public:
    BaseTransition(BaseState& from, BaseState& to, engine::Ref<PlayerHandler> player, IPlayerStateSwitcher& playerState)
        : _from(from), _to(to), _player(std::move(player)), _playerState(playerState) {}

    /// Starts listening to the girl.
    virtual void Init() = 0;
    void Dispose() { Expire(); }

protected:
    /// Attaches `handler` to one of her events, to be called while she lives.
    template <class Args, class Handler>
    void Listen(engine::Event<const Args&>& event, Handler handler);
    void StartThenAnnounce(const IDataProvider& data);
    void AnnounceThenStart(const IDataProvider& data);
    void ListenForRide(TypeObstaclePositiv type);

    BaseState& _from;
    BaseState& _to;
    engine::Ref<PlayerHandler> _player;
    IPlayerStateSwitcher& _playerState;
};

struct BeamTransition final : BaseTransition {
    using BaseTransition::BaseTransition;
    void Init() override { ListenForRide(TypeObstaclePositiv::Beam); }
};

struct DroneTransition final : BaseTransition {
    using BaseTransition::BaseTransition;
    void Init() override { ListenForRide(TypeObstaclePositiv::Drone); }
};

struct JumpTransition final : BaseTransition {
    using BaseTransition::BaseTransition;
    void Init() override;
};

struct JumpTransitionFinish final : BaseTransition {
    using BaseTransition::BaseTransition;
    void Init() override;
};

struct PunchTransition final : BaseTransition {
    using BaseTransition::BaseTransition;
    void Init() override;
};

struct PunchAssTransition final : BaseTransition {
    using BaseTransition::BaseTransition;
    void Init() override;
};

struct PunchWallTransition final : BaseTransition {
    using BaseTransition::BaseTransition;
    void Init() override;
};
