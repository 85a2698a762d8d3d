#pragma once

#include "player/states/base_state.h"

/// She stands: before the level starts, whenever the finger is up, and after the finish.
class IdleState final : public BaseState {
public:
    explicit IdleState(const StateContext& context);

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override;
    void LogicUpdate() override;

private:
    void GameStarted();
    void SetPaused(bool paused);

    bool _isGameStart = false;  ///< The level has started and is not paused.
    bool _isPauseGame = false;
};
