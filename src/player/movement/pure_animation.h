#pragma once

#include <functional>
#include <optional>

#include "foundation/utils/function_updater.h"

struct TransformChanges {
    engine::Vec3 Position;  ///< An offset.
    engine::Vec3 Scale{1};
};

/// Plays a progress from 0 to past 1, a physics step at a time, and hands it to a body function.
class PureAnimation : public engine::Referable {
public:
    using Body = std::function<std::optional<TransformChanges>(float progress)>;

    /// Speed ramps run on `context`.
    explicit PureAnimation(engine::Component& context) : _context(context) {}

    /// Replaces this object's run. The body's last call gets the first progress above 1.
    void Play(float duration, Body body);
    /// Ends the runs of all playbacks, not just this one's: a path and its height end together that way.
    static void Stop();
    /// Ramps the speed factor to `target`. It carries over to later runs.
    void SetSpeedPure(float target);

    /// What the body returned last.
    const std::optional<TransformChanges>& LastChanges() const { return _lastChanges; }
    engine::Vec3 LastOffset() const { return _lastChanges ? _lastChanges->Position : engine::Vec3{}; }

private:
    static engine::Routine RampSpeed(engine::Ref<PureAnimation> playback, float target);

    engine::Ref<engine::Component> _context;
    engine::Ref<Shimrea::Utils::FunctionFixedUpdater> _lastAnimation;
    std::optional<TransformChanges> _lastChanges;
    float _speedPure = 1;
};

/// Plays the height of a curve jump beside its path.
class JumpFx : public engine::Component {
public:
    static void Describe(engine::Fields<JumpFx>& fields);

    /// The returned playback's last offset is the present height.
    engine::Ref<PureAnimation> PlayAnimations(engine::Ref<engine::Object> jumper, float duration, engine::Curve curveY);

    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    const engine::Curve& YAnimation() const { return _yAnimation; }

    float TimeEnd = 0;

private:
    engine::Curve _yAnimation;
    float _height = 0;
    PureAnimation _playtime{*this};
};
