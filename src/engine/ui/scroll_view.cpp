/*
 * Moves a content rect with the finger and afterwards lets it glide and spring back. The drag
 * events set the grip and the position, while LateUpdate measures the speed during the drag and
 * drives the glide after it. `_leftAt` links the two: while it is empty nothing moves by itself,
 * and without a grip, a content found elsewhere has been moved by other code, which ends the
 * glide.
 */
#include "engine/ui/scroll_view.h"

#include "engine/engine.h"

namespace engine {
namespace {

/// The share of a drag past an end that the content follows.
constexpr float GIVE = 0.35f;
// Rates a second.
constexpr float VELOCITY_TRACKING = 20;
constexpr float FRICTION = 3;
constexpr float SPRING = 14;
constexpr float RESTING_SPEED = 5;
constexpr float RESTING_DISTANCE = 0.5f;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    // After the game's late updates, to see whether one of them has moved the content.
    fields.Order(1)
        .Add("content", &ScrollView::_content)
        .Add("horizontal", &ScrollView::_horizontal)
        .Add("vertical", &ScrollView::_vertical)
        .Add("inertia", &ScrollView::_inertia);
}

void ScrollView::DragBegan(const PointerEvent& event) {
    _leftAt = _content->AnchoredPosition();
    // Gripped where the finger was a frame ago, so that the Dragged call that follows in the same
    // frame includes this frame's movement. On a locked axis the finger's share is zero, and the
    // content keeps its place.
    _grip = *_leftAt - GetRect().FromScreen(event.position - event.delta) * Axes();
    _velocity = {};
}

void ScrollView::Dragged(const PointerEvent& event) {
    if (!_grip) return;
    const Vec2 wanted = *_grip + GetRect().FromScreen(event.position) * Axes();
    // Between the ends both positions agree. A finger 100 units past an end takes the content 35
    // past it.
    _content->SetAnchoredPosition(Lerp(WithinEnds(wanted), wanted, GIVE));
}

void ScrollView::DragEnded(const PointerEvent&) {
    _grip.reset();
    _leftAt = _content->AnchoredPosition();
    // `_leftAt` stays set, so content past an end still springs back without inertia.
    if (!_inertia) _velocity = {};
}

void ScrollView::Disabled() {
    _grip.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!_leftAt || seconds <= 0) return;
    // While nobody moves the object, Rect returns the very value it was given, which is why an
    // exact comparison works below.
    const Vec2 position = _content->AnchoredPosition();
    if (_grip) {
        // At 60 frames a second the estimate goes a third of the way to the newest speed each
        // frame, so holding the finger still before lifting it lets the speed fade.
        _velocity = Lerp(_velocity, (position - *_leftAt) / seconds, VELOCITY_TRACKING * seconds);
        _leftAt = position;
    } else if (position != *_leftAt) {
        StopMovement();
    } else {
        Glide(seconds, *_leftAt);
    }
}

Vec2 ScrollView::WithinEnds(Vec2 position) const {
    const Area view = GetRect().LocalArea();
    const Area own = _content->LocalArea();
    const Vec2 anchor = Vec2(_content->Owner().LocalPosition()) - _content->AnchoredPosition();
    // Content smaller than the view has one place, where their pivots agree.
    const Vec2 spare = glm::max(view.Size() - own.Size(), 0.0f);
    // For a view from -100 to 100, a content 500 long with its pivot in the middle and an anchor
    // at 0, the highest position is -100 + 250 = 150 and the lowest 150 - 300 = -150.
    const Vec2 highest = view.min + spare * _content->Pivot() - own.min - anchor;
    const Vec2 lowest = highest - glm::max(own.Size() - view.Size(), 0.0f);
    return glm::mix(position, glm::clamp(position, lowest, highest), glm::bvec2(_horizontal, _vertical));
}

void ScrollView::Glide(float seconds, Vec2 from) {
    const Vec2 position = from + _velocity * seconds;
    const Vec2 inside = WithinEnds(position);
    // Chosen for each axis: plain friction between the ends, a much stronger brake past one. The
    // exponentials make the decay independent of the frame rate.
    _velocity *= glm::exp(-seconds * glm::mix(Vec2(FRICTION), Vec2(2 * SPRING), glm::notEqual(position, inside)));
    _leftAt = Lerp(inside, position, std::exp(-SPRING * seconds));

    const bool rests = glm::length(_velocity) < RESTING_SPEED && glm::distance(*_leftAt, inside) < RESTING_DISTANCE;
    _content->SetAnchoredPosition(rests ? inside : *_leftAt);
    if (rests) StopMovement();
}

}  // namespace engine
