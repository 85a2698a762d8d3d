#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/animation/ease.h"
#include "engine/core/axis.h"
#include "engine/scene/object.h"

namespace engine {

namespace detail {
struct TweenState;
}

/// A handle on a change that plays by itself in game time. Dropping the handle leaves it running, and so does
/// deactivating its target; it ends with its target. Every call is harmless on an empty or ended handle.
///
///     TweenScale(bill, Vec3(0), 0.5f).WithEase(Ease::InCubic).OnComplete([bill] { bill->Destroy(); });
class Tween {
public:
    /// Applies the eased share of the change; some eases overshoot 0..1.
    using Step = std::function<void(float share)>;

    Tween() = default;
    /// `begin` is called once the delay is over, to read the starting value.
    static Tween Start(const Referable& target, float seconds, std::function<Step()> begin);
    static void KillAllOf(const Referable& target);
    /// Moves every tween on by one frame.
    static void AdvanceAll();

    /// The default is `OutQuad`.
    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    /// Not called when the tween is killed or its target is destroyed.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsRunning() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end at once.
    void Complete() const;
    /// Waits until the tween has ended, however it does.
    Until operator co_await() const;

private:
    std::weak_ptr<detail::TweenState> _state;
};

/// Takes a number, vector or colour from what `get` gives to `to`. Neither function outlives `target`.
template <class Value, class Get, class Set>
Tween TweenValue(const Referable& target, Get get, Set set, Value to, float seconds) {
    return Tween::Start(
        target, seconds, [get = std::move(get), set = std::move(set), to = std::move(to)]() -> Tween::Step {
            return
                [set, to, from = Value(get())](float share) { set(share == 1 ? to : LerpUnclamped(from, to, share)); };
        });
}

/// `TweenProperty(group, &Group::Alpha, &Group::SetAlpha, 0, 0.3f)`
template <class Target, class Get, class Set>
Tween TweenProperty(const Ref<Target>& target, Get get, Set set,
                    const std::remove_cvref_t<std::invoke_result_t<Get, Target&>>& to, float seconds) {
    return TweenValue(*target, std::bind_front(get, target.Get()), std::bind_front(set, target.Get()), to, seconds);
}

Tween TweenPosition(const Ref<Object>& object, Vec3 to, float seconds);
Tween TweenLocalPosition(const Ref<Object>& object, Vec3 to, float seconds);
// These leave the other two coordinates to others.
Tween TweenPosition(const Ref<Object>& object, Axis axis, float to, float seconds);
Tween TweenLocalPosition(const Ref<Object>& object, Axis axis, float to, float seconds);

Tween TweenScale(const Ref<Object>& object, Vec3 to, float seconds);
/// Turns the shorter way.
Tween TweenLocalRotation(const Ref<Object>& object, Vec3 toDegrees, float seconds);
/// Turns each angle all the way, beyond a full turn if need be.
Tween TweenLocalEuler(const Ref<Object>& object, Vec3 fromDegrees, Vec3 toDegrees, float seconds);

}  // namespace engine
