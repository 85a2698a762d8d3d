/*
 * Turns the state of one pointer into press, click and drag calls on components. In each dispatch,
 * the touch looks up the object under the pointer: canvases front to back, and in each tree the
 * later children first. On a press it climbs from that object once for each kind of handler and
 * keeps the three targets until the release, wherever the finger goes. Press, drag and release are
 * handled in that order within one call, so a touch that begins and ends in the same frame still
 * gets its events in sequence.
 */
#include "engine/ui/pointer_events.h"

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// Logical pixels that a finger may wander during a tap.
constexpr float DRAG_THRESHOLD = 24;

// A graphic decides for itself, even if it is also a handler. Other components catch the pointer
// just by having one of the three handler interfaces.
bool CatchesPointer(const Component& component) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) return graphic->BlocksPointer();
    return dynamic_cast<const IPressHandler*>(&component) || dynamic_cast<const IClickHandler*>(&component) ||
           dynamic_cast<const IDragHandler*>(&component);
}

bool ShutsOut(const Component& component, Vec2 point) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) return !group->BlocksPointer();
    const auto* mask = dynamic_cast<const Mask*>(&component);
    return mask && !mask->GetRect().ContainsScreenPoint(point);
}

/// Nothing below `passingThrough` catches the pointer.
Object* HitIn(Object& object, const Canvas& canvas, Vec2 point, const Object* passingThrough) {
    // Returning here drops the whole subtree, so the children of `passingThrough` are passed over
    // too. A nested canvas is left to its own walk from UiAt.
    if (!object.IsActive() || &object == passingThrough || (&object != &canvas.Owner() && object.Get<Canvas>()))
        return nullptr;
    bool catches = false;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.IsEnabled()) continue;
        // Leaves before the children are visited, so a mask or group shuts out everything below
        // it, even if an earlier component catches the pointer.
        if (ShutsOut(component, point)) return nullptr;
        catches = catches || CatchesPointer(component);
    }
    // Children come before their parent, whose rect is not tested until afterwards: a child that
    // sticks out of its parent can still be hit.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (Object* hit = HitIn(object.Child(i), canvas, point, passingThrough)) return hit;
    }
    // `catches` is tested first because Rect::Of adds a rect to an object that has none.
    return catches && Rect::Of(object).ContainsScreenPoint(point) ? &object : nullptr;
}

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<Object>& object) {
    std::vector<Ref<Component>> handlers;
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        if (component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component)) handlers.emplace_back(component);
    }
    return handlers;
}

// Starts with the object itself. The result is null when nothing up to the root has an active
// handler of this kind, and Send does nothing with a null target.
template <class Handler>
Ref<Object> Bubble(Ref<Object> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

/// One touch, from the press to the release.
class Touch {
public:
    void Advance() {
        _event.delta = Pointer::Position() - _event.position;
        _event.position = Pointer::Position();
        // The frame of the release needs the lookup too, since End compares what lies under the
        // finger with what was pressed.
        _under = Pointer::IsDown() || Pointer::WentUp() ? UiAt(_event.position) : nullptr;
        _overUi = Pointer::IsDown() && _under;
        if (Pointer::WentDown()) Begin();
        // Begin leaves the delta at zero, so the frame of the press never drags.
        if (_dragged && _event.delta != Vec2()) Drag();
        if (Pointer::WentUp()) End();
    }

    bool IsOverUi() const { return _overUi; }

private:
    template <class Handler>
    void Send(const Ref<Object>& target, void (Handler::*method)(const PointerEvent&)) const {
        for (const Ref<Component>& handler : HandlersOn<Handler>(target)) {
            // Checked again for each handler, as one called earlier in the loop may have disabled
            // or destroyed it.
            if (handler && handler->IsActiveAndEnabled())
                handler->Notify([&] { (*handler.As<Handler>().*method)(_event); });
        }
    }

    void Begin() {
        _event = {.position = _event.position, .pressPosition = _event.position};
        _pressed = Bubble<IPressHandler>(_under);
        _clicked = Bubble<IClickHandler>(_under);
        _dragged = Bubble<IDragHandler>(_under);
        Send(_pressed, &IPressHandler::PointerDown);
    }

    void Drag() {
        if (!_dragging) {
            // Measured straight from the press point, not along the path: 20 pixels right and 20
            // down make about 28 and start a drag, 15 and 15 make about 21 and do not. Once
            // started, the drag goes on even if the finger returns.
            if (glm::distance(_event.position, _event.pressPosition) < DRAG_THRESHOLD) return;
            _dragging = true;
            _clicked = nullptr;
            // Emptying `_pressed` keeps End from sending a second PointerUp. An object that is
            // both pressed and dragged keeps its press until the release.
            if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), &IPressHandler::PointerUp);
            Send(_dragged, &IDragHandler::DragBegan);
        }
        Send(_dragged, &IDragHandler::Dragged);
    }

    void End() {
        const Ref<Object> clicked = std::exchange(_clicked, nullptr);
        const Ref<Object> dragged = std::exchange(_dragged, nullptr);
        // A cancelled touch loses its click, but PointerUp and DragEnded are still sent.
        const bool isClick = !Pointer::WasCancelled() && clicked == Bubble<IClickHandler>(_under);
        Send(std::exchange(_pressed, nullptr), &IPressHandler::PointerUp);
        if (isClick) Send(clicked, &IClickHandler::PointerClicked);
        if (std::exchange(_dragging, false)) Send(dragged, &IDragHandler::DragEnded);
    }

    PointerEvent _event;
    Ref<Object> _under;
    Ref<Object> _pressed;
    Ref<Object> _clicked;
    Ref<Object> _dragged;
    bool _dragging = false;
    bool _overUi = false;
};

PerRun<Touch> touch;

}  // namespace

Ref<Object> UiAt(Vec2 point, const Object* passingThrough) {
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        if (Object* hit = HitIn(canvas->Owner(), *canvas, point, passingThrough)) return hit;
    }
    return {};
}

Ref<Object> TapTargetAt(Vec2 point) {
    const Ref<Object> hit = UiAt(point);
    Ref<Object> target = Bubble<IClickHandler>(hit);
    if (!target) target = Bubble<IPressHandler>(hit);
    const Ref<Control> control = target ? target->Get<Control>() : nullptr;
    return control && !control->TakesInput() ? nullptr : target;
}

bool IsPointerOverUi() {
    return touch->IsOverUi();
}

void DispatchPointerEvents() {
    touch->Advance();
}

}  // namespace engine
