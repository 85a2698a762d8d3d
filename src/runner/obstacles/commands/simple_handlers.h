#pragma once

#include <vector>

#include "player/animation/animation_names.h"
#include "runner/obstacles/commands/game_commands.h"

namespace engine {
class Animator;
}

/// Plays an animation, passes a command on and switches objects on.
class SimpleActivation final : public GameCommandHandler {
public:
    static void Describe(engine::Fields<SimpleActivation>& fields);

    void PerformInteraction() override;

private:
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Object>> _goActivation;
    engine::Ref<SendGameCommand> OnStartCommand;  ///< Optional.
    // Neither is ever sent.
    engine::Ref<SendGameCommand> OnStopCommand;
    engine::Ref<SendGameCommand> OnLoopChanged;
};

/// Makes a rival side-step, to the other side at each command.
class SimpleAnimation final : public GameCommandHandler {
public:
    static void Describe(engine::Fields<SimpleAnimation>& fields);

    void PerformInteraction() override;
    /// Plays her last side-step again.
    void EnableGirl();
    /// Swaps the side of her next step.
    void Reset() { _isStrafeRight = !_isStrafeRight; }

private:
    engine::Ref<engine::Animator> _animatorGirl;
    bool _isStrafeRight = false;
    AnimationState _currentLastAnimation = AnimationState::None;
};
