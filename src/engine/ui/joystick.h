#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"

namespace engine {

/// A stick that appears under the finger anywhere in its rect, and is pulled along by a finger that goes too far.
class Joystick : public Widget, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<Joystick>& fields);

    /// Right and up, no longer than 1; zero while it isn't held.
    Vec2 Direction() const { return _direction; }

    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent&) override { LetGo(); }
    void Dragged(const PointerEvent& event) override;

private:
    void Enabled() override { LetGo(); }
    void Disabled() override { _direction = {}; }
    void LetGo();
    void MoveBase(Vec2 center);

    Ref<Rect> _base;  ///< A child, as wide as the knob's travel.
    Ref<Rect> _knob;  ///< A child of the base.
    Vec2 _direction;
};

}  // namespace engine
