#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

// An object whose rect has an enabled handler catches the pointer. Each kind of event goes to the nearest object, from
// the one that was hit upwards, that has a handler of that kind, and there to all of them.

namespace engine {

class Object;

/// In logical pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< Since the previous frame.
    Vec2 pressPosition;
};

class IPressHandler {
public:
    virtual void PointerDown(const PointerEvent& event) = 0;
    /// Wherever the finger is lifted, or when another object's drag takes it over.
    virtual void PointerUp(const PointerEvent& /*event*/) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// Pressed and lifted on this object, with no drag taken by a handler in between.
    virtual void PointerClicked(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

class IDragHandler {
public:
    virtual void DragBegan(const PointerEvent& /*event*/) {}
    /// In each frame in which the finger moved.
    virtual void Dragged(const PointerEvent& event) = 0;
    virtual void DragEnded(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

/// The frontmost object that catches the pointer at a point of the screen. The pointer passes through
/// `passingThrough` and everything below it, so that one can ask what an object hides.
Ref<Object> UiAt(Vec2 point, const Object* passingThrough = nullptr);
/// The object that a tap there would click or, failing that, press. Nothing when it would be a locked control.
Ref<Object> TapTargetAt(Vec2 point);
/// Whether the finger is down on something that catches it. A lifted finger is over nothing.
bool IsPointerOverUi();

/// Sends this frame's events.
void DispatchPointerEvents();

}  // namespace engine
