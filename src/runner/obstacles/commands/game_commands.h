#pragma once

#include <limits>
#include <map>

#include "engine/engine.h"

// The kit that wires level objects to each other without code: a sender delivers a command to a receiver, and the
// handlers on the receiver's object react.

namespace engine {
class SoundSource;
}

NAMED_ENUM(GameCommandType, None, Activate, Deactivate, Open, Close, Spawn, Destroy, Start, Stop);

/// The time of what has not happened yet. With zero, a level built just after launch would still be cooling down.
inline constexpr float LONG_AGO = std::numeric_limits<float>::lowest();

/// Reacts to one type of command. Its object needs a `GameCommandReceiver`.
class GameCommandHandler : public engine::Component {
public:
    static void Describe(engine::Fields<GameCommandHandler>& fields);

    /// Reacts after `startDelay`, unless it is used up or cooling down.
    void OnInteraction();
    virtual void PerformInteraction() = 0;

    GameCommandType interactionType = GameCommandType::None;
    bool isOneShot = false;
    float coolDown = 0;
    float startDelay = 0;

protected:
    void Created() override;

private:
    bool isTriggered = false;
    float startTime = LONG_AGO;
};

class GameCommandReceiver : public engine::Component {
public:
    void Register(GameCommandType type, GameCommandHandler& handler);
    void Remove(GameCommandType type, GameCommandHandler& handler);
    /// Calls the handlers of that type in the order in which they registered.
    void Receive(GameCommandType type) { handlers[type](); }

private:
    std::map<GameCommandType, engine::Event<>> handlers;
};

class SendGameCommand : public engine::Component {
public:
    static void Describe(engine::Fields<SendGameCommand>& fields);

    /// Does nothing while it is used up or cooling down.
    void Send();
    /// Stops the transformer on this object, and re-arms a one-shot sender.
    void Exit();
    /// 1 right after a delivery, and 0 from a second later.
    float Temperature() const { return 1 - engine::Clamp01(engine::Time::Now() - lastSendTime); }

    GameCommandType interactionType = GameCommandType::None;
    engine::Ref<GameCommandReceiver> interactiveObject;  ///< Left empty, it is the receiver on this object.
    bool oneShot = false;
    float coolDown = 1;
    engine::Ref<engine::SoundSource> onSendAudio;  ///< Optional.
    float audioDelay = 0;

private:
    float lastSendTime = LONG_AGO;
    bool isTriggered = false;
};

/// A sender whose command starts an animation.
class SendOnAnimatorPlay final : public SendGameCommand {};
