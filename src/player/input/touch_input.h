#pragma once

#include "foundation/settings/touch_settings.h"

class PlayerHandler;

/// Reads the finger once a frame and keeps what the girl's states poll. Several physics steps in one frame see the
/// same drag, and that of a frame without a step is never applied: the steering is tuned around this.
class TouchInput : public engine::Component {
public:
    static void Describe(engine::Fields<TouchInput>& fields);

    engine::Ref<::PlayerHandler> PlayerHandler() const { return _playerHandler; }
    void SetPlayerHandler(engine::Ref<::PlayerHandler> player) { _playerHandler = std::move(player); }

    bool GetTouch() const { return _isTouch; }
    /// Forward with a sideways part; in hold mode zero while the finger is up.
    engine::Vec3 GetDirection() const { return _direction; }
    /// This frame's sideways drag in pixels, clamped.
    engine::Vec3 GetDelta() const { return _touchOffset; }
    /// The drag since the finger went down.
    engine::Vec3 GetStartMouseDelta() const { return {_delta, 0}; }

    /// A fast flick to the right (+1) or left (-1).
    engine::Event<float> SwipeEnd;

private:
    void BeforeFirstFrame() override;
    void Update() override;
    void UpdateDrag(engine::Vec2 pointer);
    void UpdateFlick(engine::Vec2 pointer);

    engine::Ref<Shimrea::TouchSettings> _touchSettings;
    float _durationSwipe = 0.2f;  ///< Seconds after a flick in which no other is looked for.

    engine::Ref<::PlayerHandler> _playerHandler;
    bool _isTouch = false;
    engine::Vec2 _startMousePos;
    engine::Vec2 _lastPosition;
    engine::Vec2 _delta;
    engine::Vec3 _direction;
    engine::Vec3 _touchOffset;

    engine::Vec2 _lastPositionSwipe;
    bool _isSwipe = false;  ///< A flick has fired, so sampling starts afresh.
    float _timeSwipe = 0;
};
