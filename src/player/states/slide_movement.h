#pragma once

#include "player/states/base_state.h"

/// She slides down a chute, which wears her down. A curve jump at its end takes her off.
class SlideMovement final : public BaseState {
public:
    using BaseState::BaseState;

    void Start(const IDataProvider& dataProvider) override;
    void Stop() override;
    void LogicUpdate() override;

private:
    /// Tells the animator how high her size makes her sit.
    void SitBySize();
    void Slide();

    float _timePerDamage = 0;
};
