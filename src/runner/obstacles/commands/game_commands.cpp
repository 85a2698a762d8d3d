/*
 * Carries a command from a sender to the handlers of its type. `Send` passes its type to a
 * receiver, whose event calls `OnInteraction` on each handler that registered for it. The handler
 * applies its own one-shot and cool-down rules before `PerformInteraction` runs, so a sender
 * cannot tell whether anything reacted. Without delays the whole chain runs inside `Send`.
 */
#include "runner/obstacles/commands/game_commands.h"

#include "engine/audio/sound_source.h"
#include "foundation/utils/function_timer.h"
#include "runner/obstacles/commands/simple_transformers.h"

using namespace engine;

namespace {

/// Without a delay it acts at once. The wait goes on while the owner is switched off.
void AfterDelay(const Component& owner, float delay, const std::function<void()>& action) {
    if (delay <= 0) return action();
    Shimrea::Utils::FunctionTimer::Create(owner.GetScene(), WhileAlive(owner, action), delay);
}

}  // namespace

void GameCommandHandler::Describe(Fields<GameCommandHandler>& fields) {
    fields.Add("interactionType", &GameCommandHandler::interactionType)
        .Add("isOneShot", &GameCommandHandler::isOneShot)
        .Add("coolDown", &GameCommandHandler::coolDown)
        .Add("startDelay", &GameCommandHandler::startDelay);
}

void GameCommandHandler::Created() {
    // The type is read once, here. Changing `interactionType` later does not move the handler to
    // another event.
    Get<GameCommandReceiver>()->Register(interactionType, *this);
}

void GameCommandHandler::OnInteraction() {
    if (std::exchange(isTriggered, true) && isOneShot) return;
    if (coolDown > 0) {
        if (Time::Now() <= startTime + coolDown) return;
        // The cool-down counts from the delayed reaction, not from the command. With a delay of 2
        // and a cool-down of 3, a command at 10 acts at 12, and others are ignored up to and
        // including 15.
        startTime = Time::Now() + startDelay;
    }
    AfterDelay(*this, startDelay, [this] { PerformInteraction(); });
}

void GameCommandReceiver::Register(GameCommandType type, GameCommandHandler& handler) {
    handlers[type].Add(&handler, &GameCommandHandler::OnInteraction);
}

void GameCommandReceiver::Remove(GameCommandType type, GameCommandHandler& handler) {
    handlers[type].Remove(&handler, &GameCommandHandler::OnInteraction);
}

void SendGameCommand::Describe(Fields<SendGameCommand>& fields) {
    fields.Add("interactionType", &SendGameCommand::interactionType)
        .Add("interactiveObject", &SendGameCommand::interactiveObject)
        .Add("oneShot", &SendGameCommand::oneShot)
        .Add("coolDown", &SendGameCommand::coolDown)
        .Add("onSendAudio", &SendGameCommand::onSendAudio)
        .Add("audioDelay", &SendGameCommand::audioDelay);
}

void SendGameCommand::Send() {
    if ((oneShot && isTriggered) || Time::Now() - lastSendTime < coolDown) return;
    isTriggered = true;
    // Noted before the delivery, so that a chain of commands that leads back here finds this
    // sender already cooling down or used up.
    lastSendTime = Time::Now();
    (interactiveObject ? interactiveObject : Get<GameCommandReceiver>())->Receive(interactionType);
    if (onSendAudio) AfterDelay(*onSendAudio, audioDelay, [sound = onSendAudio] { sound->Play(); });
}

void SendGameCommand::Exit() {
    // The object must also carry a `SimpleTransformer`. The cool-down is left running, so even a
    // re-armed sender may have to wait.
    Get<SimpleTransformer>()->activate = false;
    isTriggered = false;
}
