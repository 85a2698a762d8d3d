/*
 * Runs the state machine of each enabled animator once a frame. Setters only store triggers,
 * parameters and requests; Advance then picks a transition, moves the playback on, samples it into
 * the value sheets, mixes in the state being left and writes the result. Clip events go out last,
 * because they run game code that may change or destroy the animator. Positions count in lengths
 * of the clip, while fades count in seconds. An animator whose pose can no longer change is marked
 * as settled and only checks for transitions.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/active_list.h"

namespace engine {
namespace {

PerRun<ActiveList<Animator>> animators;

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::_controller)
        .Add("speed", &Animator::speed)
        .Add("unscaledTime", &Animator::_unscaledTime);
}

void Animator::AdvanceAll() {
    animators->ForEach([](Animator& animator) { animator.Advance(); });
}

void Animator::Enabled() {
    animators->Add(*this);
}

void Animator::Disabled() {
    animators->Remove(*this);
    // When only the component is disabled, its state and triggers stay, and it resumes where it
    // stopped.
    if (Owner().IsActiveInHierarchy()) return;
    _current.reset();
    _request.reset();
    _triggers.clear();
}

void Animator::SetController(Ref<AnimatorController> controller) {
    _controller = std::move(controller);
    _current.reset();
    _request.reset();
    _triggers.clear();
    _parameters.clear();
    _overrides.clear();
}

void Animator::OverrideClip(const Clip& original, Ref<Clip> replacement) {
    _overrides[&original] = std::move(replacement);
    // A finished clip is no longer sampled, so without this its replacement would not show until
    // the next transition.
    _isSettled = false;
}

void Animator::SetTrigger(std::string_view name) {
    Latch(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    Latch(name, false);
}

void Animator::Latch(std::string_view trigger, bool isSet) {
    const auto index = _controller ? _controller->FindTrigger(trigger) : std::nullopt;
    if (!index) return;
    // The list is empty until the first trigger is set or reset; it needs its full size before it
    // is indexed.
    _triggers.resize(_controller->triggers.size());
    _triggers[*index] = isSet;
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = _controller ? _controller->FindParameter(name) : std::nullopt;
    return index ? Parameter(*index) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto index = _controller ? _controller->FindParameter(name) : std::nullopt;
    if (!index || !std::isfinite(value)) return;
    // The first change copies the controller's starting values, so the other parameters keep
    // theirs and the controller itself is left alone.
    if (_parameters.empty()) _parameters = _controller->startingValues;
    _parameters[*index] = value;
}

float Animator::Parameter(size_t index) const {
    return (_parameters.empty() ? _controller->startingValues : _parameters)[index];
}

void Animator::CrossFade(std::string_view state, float fadeShare, float startAt) {
    const auto index = _controller ? _controller->FindState(state) : std::nullopt;
    // Only the latest request is kept, and it waits for the next Advance.
    if (index) _request = Request{*index, fadeShare, startAt};
}

std::string Animator::StateName() const {
    return _controller ? _controller->states[_current ? _current->state : _controller->start].name : "";
}

std::string Animator::ClipName() const {
    const Clip* clip = _controller ? BlendOf(_current ? _current->state : _controller->start).first : nullptr;
    return clip ? clip->name : "";
}

void Animator::Advance() {
    if (!_controller) return;
    const bool isFirstFrame = !_current;
    if (isFirstFrame) Begin();
    // Transitions are tried on the first frame too, so a trigger or request made before it takes
    // effect without showing the start state.
    TakeTransition();
    // Nothing has been seen yet that could be faded from.
    if (isFirstFrame) _fadeLeft = 0;
    if (_isSettled || !_current) return;

    const float delta = speed * (_unscaledTime ? Time::RealDelta() : Time::Delta());
    // Run moves `_current` on, and SendEvents needs to know where the frame began.
    const Playback before = *_current;
    const Blend blend = Run(*_current, delta, AnimatedValues::RESULT);
    const double played = _current->played;

    // A negative speed plays backwards, but the fade must still run out.
    _fadeLeft -= std::abs(delta);
    const bool isFading = _fadeLeft > 0;
    if (isFading) {
        if (_leaving) Run(*_leaving, delta, AnimatedValues::FADING);
        // With 0.3 of a 0.4 second fade left, the old pose still weighs 0.75. Without a `_leaving`
        // playback, the FADING sheet keeps the still pose that Enter copied.
        _values.Mix(AnimatedValues::RESULT, AnimatedValues::FADING, _fadeLeft / _fadeLength);
    }
    const bool movesBones = blend.first && blend.first->movesBones;
    const bool isBlended = _controller->states[before.state].clips.size() > 1;
    // Blended states stay awake because their parameter may change at any time, and looping ones
    // because they never end.
    _isSettled = !isFading && !movesBones && !isBlended && !blend.loops && played >= 1;

    // From here on game code runs, and may do anything to this animator.
    _values.Write(isFading);
    if (blend.first) SendEvents(*blend.first, blend.loops, before, played);
}

void Animator::Begin() {
    // Keyed clips note their authored values now; of a character's many bone clips only those played are bound.
    for (const AnimatorController::State& state : _controller->states) {
        for (const AnimatorController::BlendPoint& point : state.clips) {
            if (!point.clip->movesBones) _values.Bind(*point.clip, Owner());
        }
    }
    Enter(_controller->start, 0, _controller->states[_controller->start].offset);
}

void Animator::TakeTransition() {
    if (!_current) return;
    const size_t state = _current->state;
    // A request goes before all transitions and is used up here. A share of 0.25 while leaving a 2
    // second clip fades for half a second.
    if (const auto request = std::exchange(_request, std::nullopt)) {
        return Enter(request->state, request->fadeShare * BlendOf(state).length, request->startAt);
    }
    const auto& states = _controller->states;
    for (const Transition& entry : _controller->entries) {
        if (!TryUse(entry)) continue;
        // An entry into the state already playing counts only if it has triggers, since one with
        // conditions alone would restart the state in every frame they hold. By default a looping
        // state isn't restarted. TryUse has used up the trigger in either case.
        if (entry.target != state ||
            (!entry.triggers.empty() && states[state].restarts.value_or(!BlendOf(state).loops))) {
            return Enter(entry.target, entry.fade, states[entry.target].offset);
        }
    }
    for (const Transition& exit : states[state].exits) {
        // The time is checked before TryUse, so a trigger that comes too early stays set until the
        // exit opens.
        if (exit.earliest > 0 && _current->played < exit.earliest) continue;
        if (TryUse(exit)) return Enter(exit.target, exit.fade, states[exit.target].offset);
    }
}

/// Whether the transition's conditions hold and its trigger is set, which it then uses up.
bool Animator::TryUse(const Transition& transition) {
    if (!transition.triggers.empty() && _triggers.empty()) return false;
    const auto trigger =
        std::ranges::find_if(transition.triggers, [&](size_t index) -> bool { return _triggers[index]; });
    if (!transition.triggers.empty() && trigger == transition.triggers.end()) return false;

    for (const AnimatorController::Condition& condition : transition.conditions) {
        const float value = Parameter(condition.parameter);
        // Each condition lists the outcomes it accepts: `>= 2` accepts equal and above, so a value
        // of 1 fails and 2 passes.
        if (!(value < condition.value   ? condition.below
              : value > condition.value ? condition.above
                                        : condition.equal)) {
            return false;
        }
    }
    // The trigger is cleared only after all conditions hold; otherwise it stays set for another
    // transition or a later frame.
    if (trigger != transition.triggers.end()) _triggers[*trigger] = false;
    return true;
}

// `_leaving` must be chosen before `_current` and `_fadeLeft` are overwritten.
void Animator::Enter(size_t state, float fade, float startAt) {
    // An interrupted fade goes on from the pose that it had reached.
    _leaving = _fadeLeft > 0 ? std::nullopt : _current;
    _values.Copy(AnimatedValues::FADING, AnimatedValues::RESULT);
    _current = Playback{state, startAt};
    _fadeLength = _fadeLeft = fade;
    _isSettled = false;
}

const Clip* Animator::Overridden(const Ref<Clip>& clip) const {
    const auto found = _overrides.find(clip.Get());
    // An override that holds no clip falls back to the original.
    return (found != _overrides.end() && found->second ? found->second : clip).Get();
}

Animator::Blend Animator::BlendOf(size_t stateIndex) const {
    const AnimatorController::State& state = _controller->states[stateIndex];
    if (state.clips.empty()) return {};

    Blend blend{.first = Overridden(state.clips.front().clip)};
    if (state.clips.size() > 1) {
        const float value = Parameter(state.blendParameter);
        // Finds the two neighbouring points around the value. With points at 0, 1 and 3 and a
        // value of 2.5, it takes 1 and 3 with a weight of 0.75 for the upper. The search stops at
        // the last point, so the index stays in range.
        size_t upper = 1;
        while (upper + 1 < state.clips.size() && state.clips[upper].value < value) ++upper;
        blend.first = Overridden(state.clips[upper - 1].clip);
        blend.second = Overridden(state.clips[upper].clip);
        blend.secondWeight = InverseLerp(state.clips[upper - 1].value, state.clips[upper].value, value);
        // The heavier clip comes first, since its name, events and looping stand for the whole
        // blend. The weight of 0.75 becomes 0.25 for the other clip.
        if (blend.secondWeight > 0.5f) {
            std::swap(blend.first, blend.second);
            blend.secondWeight = 1 - blend.secondWeight;
        }
    }
    // Both clips are sampled at the same share, so they keep step. Lengths of 1 and 2 seconds with
    // a weight of 0.25 last 1.25 seconds together.
    blend.length =
        blend.second ? Lerp(blend.first->length, blend.second->length, blend.secondWeight) : blend.first->length;
    blend.loops = blend.length > 0 && state.loops.value_or(blend.first->loops);
    return blend;
}

/// Moves a playback on and samples it.
Animator::Blend Animator::Run(Playback& playback, float delta, AnimatedValues::Sheet sheet) {
    const AnimatorController::State& state = _controller->states[playback.state];
    const Blend blend = BlendOf(playback.state);
    const float rate = state.speed * (state.speedParameter ? Parameter(*state.speedParameter) : 1);
    // At a rate of 2, a frame of 0.1 seconds moves a clip of 0.5 seconds on by 0.4 lengths. A clip
    // without length counts as finished at once.
    playback.played = blend.length > 0 ? playback.played + static_cast<double>(delta) * rate / blend.length : 1;
    playback.isFresh = false;

    // A loop keeps the fraction, so 2.3 samples at 0.3, and -0.25 when played backwards samples at
    // 0.75. Other clips are clamped to their ends below.
    const auto share =
        static_cast<float>(blend.loops ? playback.played - std::floor(playback.played) : playback.played);
    _values.Sample(sheet, blend.first, Clamp01(share), Owner());
    if (blend.secondWeight > 0) {
        _values.Sample(AnimatedValues::SPARE, blend.second, Clamp01(share), Owner());
        _values.Mix(sheet, AnimatedValues::SPARE, blend.secondWeight);
    }
    return blend;
}

void Animator::SendEvents(const Clip& clip, bool loops, Playback from, double to) {
    if (clip.events.empty()) return;
    const int lastRound = loops ? FloorToInt(to) : 0;
    // Each round passed in this frame is visited, so a long frame skips no events. From 1.8 to
    // 2.1, an event at time 0 is sent at 2.0. The start is excluded, as the previous frame has
    // covered it, unless the playback is fresh. Playing backwards sends nothing.
    for (int round = loops ? FloorToInt(from.played) : 0; round <= lastRound; ++round) {
        for (const ClipEvent& event : clip.events) {
            const double moment = round + (clip.length > 0 ? static_cast<double>(event.time) / clip.length : 0);
            if (moment <= to && (moment > from.played || (from.isFresh && moment == from.played))) Send(event);
        }
    }
}

void Animator::Send(const ClipEvent& event) {
    // A receiver may destroy this animator or change the components, so both are checked again
    // before each step.
    for (int i = 0; IsAlive() && i < Owner().ComponentCount(); ++i) {
        Component& receiver = Owner().ComponentAt(i);
        if (const MethodInfo* method = receiver.GetType().FindMethod(event.method)) {
            receiver.Notify([&] { method->call(receiver, event.argument); });
        }
    }
}

}  // namespace engine
