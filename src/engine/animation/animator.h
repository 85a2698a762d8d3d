#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_values.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a state machine on its object and those below it. What it is told takes effect in the frame's animation.
/// Names that the controller doesn't know are harmless. Disabling it pauses it and frees the bones; deactivating its
/// object also puts it back to its start.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);
    /// Moves every enabled animator on by one frame.
    static void AdvanceAll();

    const Ref<AnimatorController>& Controller() const { return _controller; }
    /// Starts afresh, without the earlier parameters, triggers and overrides.
    void SetController(Ref<AnimatorController> controller);
    /// Plays `replacement` wherever the controller names `original`, on this animator alone.
    void OverrideClip(const Clip& original, Ref<Clip> replacement);

    /// Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

    /// Cuts to a state, at the share `startAt` of its clip.
    void Play(std::string_view state, float startAt = 0) { CrossFade(state, 0, startAt); }
    /// The fade lasts `fadeShare` times the length of the clip that is being left.
    void CrossFade(std::string_view state, float fadeShare, float startAt = 0);

    // Of the state that is playing or being faded into; empty when there is none.
    std::string StateName() const;
    std::string ClipName() const;

    float speed = 1;

private:
    using Transition = AnimatorController::Transition;

    struct Playback {
        size_t state = 0;
        double played = 0;    ///< In lengths of the clip; goes on beyond 1.
        bool isFresh = true;  ///< An event exactly at `played` is still to be sent.
    };

    /// The clips that a state plays just now. `second` has the smaller weight, if any.
    struct Blend {
        const Clip* first = nullptr;
        const Clip* second = nullptr;
        float secondWeight = 0;
        float length = 0;
        bool loops = false;
    };

    struct Request {
        size_t state = 0;
        float fadeShare = 0;
        float startAt = 0;
    };

    void Enabled() override;
    void Disabled() override;

    void Advance();
    void Begin();
    void TakeTransition();
    bool TryUse(const Transition& transition);
    void Enter(size_t state, float fade, float startAt);

    Blend BlendOf(size_t state) const;
    const Clip* Overridden(const Ref<Clip>& clip) const;
    Blend Run(Playback& playback, float delta, AnimatedValues::Sheet sheet);
    void SendEvents(const Clip& clip, bool loops, Playback from, double to);
    void Send(const ClipEvent& event);

    float Parameter(size_t index) const;
    void Latch(std::string_view trigger, bool isSet);

    Ref<AnimatorController> _controller;
    bool _unscaledTime = false;

    std::vector<float> _parameters;  ///< Empty until one is set, like `_triggers`.
    std::vector<bool> _triggers;
    std::map<const Clip*, Ref<Clip>> _overrides;
    std::optional<Request> _request;

    AnimatedValues _values;
    std::optional<Playback> _current;  ///< Empty until the first frame.
    std::optional<Playback> _leaving;  ///< Empty in a fade that starts from a still pose.
    float _fadeLength = 0;
    float _fadeLeft = 0;
    bool _isSettled = false;  ///< Nothing will change before the next transition.
};

}  // namespace engine
