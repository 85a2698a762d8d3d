/*
 * Plays changes over time from one list that `Tween::AdvanceAll` walks. The list owns the states
 * and a `Tween` holds only a weak pointer, so handles turn empty once their entry is erased. A
 * state waits out its delay, calls `begin` to get its step, applies eased shares and ends in
 * `Finish`. The functions at the end only supply suitable `begin` functions.
 */
#include "engine/animation/tween.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace engine {

struct detail::TweenState {
    Lifetime target;
    float seconds = 0;
    std::function<Tween::Step()> begin;
    Tween::Step step;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    // Counts from the start, delay included: with a delay of 1 and 2 seconds, 1.5 is a quarter of
    // the way and 3 is the end.
    float elapsed = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && target.IsAlive(); }

    void Advance(float delta) {
        elapsed += delta;
        // Tested first, so that a tween of 0 seconds finishes without reaching the division below.
        if (elapsed >= delay + seconds) {
            Finish();
        } else if (elapsed >= delay) {
            Apply(Eased(ease, (elapsed - delay) / seconds));
        }
    }

    void Apply(float share) {
        // Begun on first use, so the starting value is the one after the delay. `Complete` during
        // the delay also passes through here.
        if (!step) step = begin();
        step(share);
    }

    void Finish() {
        // Set before any outside code runs, so a step or callback that calls `Complete` on its own
        // tween doesn't get back in here.
        ended = true;
        Apply(1);
        // Runs from a local, so that the callback may set a new `onComplete` without destroying
        // itself while it runs.
        if (const auto callback = std::move(onComplete)) callback();
    }
};

namespace {

PerRun<std::vector<std::shared_ptr<detail::TweenState>>> tweens;

Tween TweenCoordinate(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Axis axis, float to,
                      float seconds) {
    const int index = static_cast<int>(axis);
    const auto write = [=, &object](float value) {
        // Read afresh for every write, so that changes others make to the other two coordinates
        // survive.
        Vec3 position = (object.*get)();
        position[index] = value;
        (object.*set)(position);
    };
    return TweenValue(object, [=, &object] { return (object.*get)()[index]; }, write, to, seconds);
}

}  // namespace

Tween Tween::Start(const Referable& target, float seconds, std::function<Step()> begin) {
    Tween tween;
    tween._state = tweens->emplace_back(std::make_shared<detail::TweenState>(
        detail::TweenState{.target = target.GetLifetime(), .seconds = seconds, .begin = std::move(begin)}));
    return tween;
}

void Tween::KillAllOf(const Referable& target) {
    // Only marks them. The entries stay until `AdvanceAll` erases them, so a callback can call
    // this while the list is being walked.
    for (const auto& tween : *tweens) tween->ended |= tween->target == target.GetLifetime();
}

void Tween::AdvanceAll() {
    // Callbacks may start tweens; those wait for the next frame.
    for (size_t i = 0, count = tweens->size(); i < count; ++i) {
        // Refers to the state and not to its slot: a callback that starts a tween can make the
        // vector move its slots.
        detail::TweenState& tween = *(*tweens)[i];
        // If `Guarded` returns false, the tween ends here and isn't tried again next frame.
        if (tween.IsRunning() && !Guarded([&] { tween.Advance(Time::Delta()); })) tween.ended = true;
    }
    // Also drops tweens whose target is gone; their `onComplete` isn't called.
    std::erase_if(*tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

Tween Tween::WithEase(Ease ease) const {
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    // Measured from the tween's start and not from this call.
    if (const auto state = _state.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = _state.lock()) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->ended = true;
}

void Tween::Complete() const {
    if (IsRunning()) _state.lock()->Finish();
}

Until Tween::operator co_await() const {
    // Holds a handle and so no ownership: waiting doesn't keep the state in memory, and an empty
    // handle counts as ended.
    return Until{[tween = *this] { return !tween.IsRunning(); }};
}

Tween TweenPosition(const Ref<Object>& object, Vec3 to, float seconds) {
    return TweenProperty(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween TweenLocalPosition(const Ref<Object>& object, Vec3 to, float seconds) {
    return TweenProperty(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween TweenPosition(const Ref<Object>& object, Axis axis, float to, float seconds) {
    return TweenCoordinate(*object, &Object::Position, &Object::SetPosition, axis, to, seconds);
}

Tween TweenLocalPosition(const Ref<Object>& object, Axis axis, float to, float seconds) {
    return TweenCoordinate(*object, &Object::LocalPosition, &Object::SetLocalPosition, axis, to, seconds);
}

Tween TweenScale(const Ref<Object>& object, Vec3 to, float seconds) {
    return TweenProperty(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween TweenLocalRotation(const Ref<Object>& object, Vec3 toDegrees, float seconds) {
    return Tween::Start(*object, seconds, [object, to = FromEuler(toDegrees)]() -> Tween::Step {
        return [object, to, from = object->LocalRotation()](float share) {
            object->SetLocalRotation(glm::normalize(glm::slerp(from, to, share)));
        };
    });
}

// Mixes the angles as plain numbers, so 0 to 720 makes two turns. The start has to be passed in,
// because a rotation can't tell 0 from 360 degrees.
Tween TweenLocalEuler(const Ref<Object>& object, Vec3 fromDegrees, Vec3 toDegrees, float seconds) {
    const auto turn = [object](Vec3 degrees) { object->SetLocalEuler(degrees); };
    return TweenValue(*object, [fromDegrees] { return fromDegrees; }, turn, toDegrees, seconds);
}

}  // namespace engine
