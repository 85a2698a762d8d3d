#pragma once

#include "foundation/settings/touch_settings.h"
#include "player/input/finger_trail.h"

class PlayerHandler;

/// Reads the finger once a frame and keeps what the girl's states poll. A frame's sideways drag is handed out to the
/// physics steps that follow at the pace the finger moved, so each pixel of it steers once, whatever the frame rate;
/// what the finger moved as it lifted lands in the next step. A flick is told by where the finger has been over its
/// last frames, not by one frame alone.
class TouchInput : public engine::Component {
public:
    static void Describe(engine::Fields<TouchInput>& fields);

    engine::Ref<::PlayerHandler> PlayerHandler() const { return _playerHandler; }
    void SetPlayerHandler(engine::Ref<::PlayerHandler> player) { _playerHandler = std::move(player); }

    bool GetTouch() const { return _isTouch; }
    /// Forward with a sideways part; in hold mode zero while the finger is up.
    engine::Vec3 GetDirection() const { return _direction; }
    /// The share of the sideways drag that this physics step takes, in pixels, clamped.
    engine::Vec3 GetDelta() const { return _touchOffset; }
    /// The drag since the finger went down.
    engine::Vec3 GetStartMouseDelta() const { return {_delta, 0}; }

    /// A fast flick to the right (+1) or left (-1).
    engine::Event<float> SwipeEnd;

private:
    void BeforeFirstFrame() override;
    void PhysicsStep() override;
    void Update() override;
    /// `isFresh` when a drag begins, `isFollowed` when the finger was seen down in the last frame too.
    void UpdateDrag(engine::Vec2 pointer, bool isFresh, bool isFollowed);
    void UpdateFlick(engine::Vec2 pointer, bool isFresh, bool isFollowed);
    /// Forgets the drag that no step has taken yet.
    void DropDrag();

    engine::Ref<Shimrea::TouchSettings> _touchSettings;
    float _durationSwipe = 0.2f;  ///< Seconds after a flick in which no other is looked for.

    engine::Ref<::PlayerHandler> _playerHandler;
    bool _isTouch = false;
    engine::Vec2 _startMousePos;
    engine::Vec2 _lastPosition;
    engine::Vec2 _delta;
    engine::Vec3 _direction;
    engine::Vec3 _touchOffset;
    float _dragToSteer = 0;  ///< Sideways pixels the finger has moved that no step has taken yet.
    float _dragSpeed = 0;    ///< Pixels a second at which the steps take it.
    bool _isSeen = false;    ///< The last frame was read, so the finger's path up to it is known.

    FingerTrail _trailSwipe;
    bool _isSwipe = false;  ///< A flick has fired, so sampling starts afresh.
    float _timeSwipe = 0;
};
