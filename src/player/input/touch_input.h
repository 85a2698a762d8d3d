#pragma once

#include <limits>

#include "engine/input/pointer.h"
#include "foundation/settings/touch_settings.h"

class PlayerHandler;

/// Reads the finger's path and keeps what the girl's states poll. Each physics step reads what the finger did within
/// the stretch of time that the step stands for, so a steer lands alike at any frame rate: what moved up to a lift
/// steers, a press starts the run and what follows it steers. A flick is told from the finger's own reports, by their
/// times.
class TouchInput : public engine::Component {
public:
    static void Describe(engine::Fields<TouchInput>& fields);

    engine::Ref<::PlayerHandler> PlayerHandler() const { return _playerHandler; }
    void SetPlayerHandler(engine::Ref<::PlayerHandler> player) { _playerHandler = std::move(player); }

    bool GetTouch() const { return _isTouch; }
    /// Forward with a sideways part; in hold mode zero while the finger is up.
    engine::Vec3 GetDirection() const { return _direction; }
    /// The sideways drag within this physics step, in pixels, clamped.
    engine::Vec3 GetDelta() const { return _touchOffset; }
    /// The drag since the finger went down.
    engine::Vec3 GetStartMouseDelta() const { return {_delta, 0}; }

    /// A fast flick to the right (+1) or left (-1).
    engine::Event<float> SwipeEnd;

private:
    void BeforeFirstFrame() override;
    /// What the finger does while it is switched off steers nothing.
    void Disabled() override { LoseSight(); }
    void PhysicsStep() override;
    void Update() override;
    /// Whether the finger may steer her now.
    bool IsSeen() const;
    /// Forgets what the finger has done so far.
    void LoseSight();
    /// Picks the finger up where it is, as if it had just been seen.
    void CatchUp();
    /// Takes what the finger did up to this time.
    void Steer(double until);
    void Press(const engine::Pointer::Report& press);
    /// Looks for a flick among the reports that came since the last look.
    void ListenForFlicks();

    engine::Ref<Shimrea::TouchSettings> _touchSettings;
    float _durationSwipe = 0.2f;  ///< Seconds after a flick in which no other is looked for.

    engine::Ref<::PlayerHandler> _playerHandler;
    bool _isTouch = false;
    engine::Vec2 _startMousePos;
    engine::Vec2 _lastPosition;  ///< Where the finger was at the end of the last step that read it.
    engine::Vec2 _delta;
    engine::Vec3 _direction;
    engine::Vec3 _touchOffset;
    std::int64_t _taken = 0;                                        ///< The last report that a step has taken.
    double _takenUntil = -std::numeric_limits<double>::infinity();  ///< The path is taken up to this time.
    bool _isSeen = false;  ///< The last step read the finger, so its path up to then is known.

    std::int64_t _heard = 0;  ///< The last report that has been looked at for a flick.
    /// Reports before this time make no flick: they were out of sight, or came in the quiet after the last one.
    double _sampleFrom = -std::numeric_limits<double>::infinity();
};
