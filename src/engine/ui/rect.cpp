/*
 * Works out where each rect lies in the nearest rect above it and puts its object there. The
 * setters, Cover and Refresh go through Change, which takes in a move of the object, edits the
 * fields and places the object anew. If the local area differs from the last one, the layouts are
 * invalidated and the rects below refreshed, so a change runs down the tree and stops where an
 * area stays the same.
 */
#include "engine/ui/rect.h"

#include <limits>

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

/// Ahead of whatever reads positions as it is created.
constexpr int EXECUTION_ORDER = -900;

PerRun<ActiveList<Rect>> activeRects;

}  // namespace

void Rect::Describe(Fields<Rect>& fields) {
    fields.Order(EXECUTION_ORDER)
        .Add("anchor", &Rect::_anchors)
        .Add("margin", &Rect::_margin)
        .Add("pivot", &Rect::_pivot)
        .Add("at", &Rect::_anchoredPosition)
        .Add("size", &Rect::_sizeDelta)
        .Add("_placedAt", &Rect::_placedAt);
}

Rect& Rect::Of(Object& object) {
    if (const Ref<Rect> rect = object.Get<Rect>()) return *rect;
    Rect& rect = *object.Add<Rect>();
    rect.SetAnchors({{0, 0}, {1, 1}});
    return rect;
}

template <class Edit>
void Rect::Change(Edit edit) {
    // Must come before the edit: a move of the object is measured against the old anchors, margin
    // and pivot.
    _anchoredPosition = AnchoredPosition();
    edit();
    _placedAt = AnchorPoint() + _anchoredPosition;
    Owner().SetLocalPosition({_placedAt, Owner().LocalPosition().z});
    // Placing is a jump even in a physics step: layout runs while poses are smoothed, and would keep a halfway one.
    if (Time::InPhysicsStep()) World::Current().Interpolation().Forget(Owner());

    const Area area = LocalArea();
    // The area depends on size and pivot, not on position, so a rect that merely moves leaves its
    // children alone. It is stored before they are refreshed because they read it through
    // ParentArea. The first placing always counts as a change.
    if (std::exchange(_placedArea, area) == area) return;
    Layout::Invalidate();
    RefreshBelow(Owner());
}

Vec2 Rect::AnchoredPosition() const {
    const Vec2 position = Owner().LocalPosition();
    // With the anchor point at 100 and an offset of 10, the object is placed at 110. If other code
    // then moves it to 130, the offset becomes 30. While it has not moved, the stored offset
    // holds, even if the parent has changed size.
    if (position == _placedAt) return _anchoredPosition;
    // Before the first placing, the object's position is an offset: that is how a template repeats rects.
    return _placedArea ? position - AnchorPoint() : _anchoredPosition + position - _placedAt;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    Change([&] { _anchoredPosition = position; });
}
void Rect::SetSizeDelta(Vec2 sizeDelta) {
    Change([&] { _sizeDelta = sizeDelta; });
}
void Rect::SetAnchors(const Anchors& anchors) {
    Change([&] { _anchors = anchors; });
}
void Rect::SetPivot(Vec2 pivot) {
    Change([&] { _pivot = pivot; });
}
void Rect::SetMargin(const Insets& margin) {
    Change([&] { _margin = margin; });
}

Area Rect::LocalArea() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Area Rect::ParentArea() const {
    const Ref<Object> parent = Owner().Parent();
    const Ref<Rect> rect = parent ? parent->GetInParents<Rect>() : nullptr;
    if (!rect) return {};
    const std::optional<Area>& placed = rect->_placedArea;
    return placed ? *placed : rect->LocalArea();
}

void Rect::Cover(const Area& area) {
    Change([&] {
        // On one axis, with anchors spanning -50 to 50 and the pivot in the middle, covering 10 to
        // 50 gives a size delta of 40 - 100 = -60 and a position of 10 + 20 - 0 = 30.
        _sizeDelta = area.Size() - AnchorArea().Size();
        _anchoredPosition = area.min + area.Size() * _pivot - AnchorPoint();
    });
}

Vec2 Rect::ToScreen(Vec2 localPoint) const {
    const Vec3 point = Owner().ToWorld(Vec3(localPoint, 0));
    const Ref<Canvas> canvas = GetInParents<Canvas>();
    return canvas ? canvas->WorldToScreen(point) : Vec2(point);
}

Vec2 Rect::FromScreen(Vec2 screenPoint) const {
    // Long enough to keep its precision on a canvas far from the origin.
    constexpr float SPAN = 100;
    const Vec2 origin = ToScreen({0, 0});
    // The columns are the screen images of two steps of SPAN along the local axes, hence the
    // factor at the end. At two pixels a unit, a point 50 pixels from the origin gives 50 / 200 *
    // 100 = 25.
    const glm::mat2 axes(ToScreen({SPAN, 0}) - origin, ToScreen({0, SPAN}) - origin);
    // An object scaled to nothing has no inverse. The huge result keeps the point out of any
    // ordinary area.
    if (glm::determinant(axes) == 0) return Vec2(std::numeric_limits<float>::max());
    return glm::inverse(axes) * (screenPoint - origin) * SPAN;
}

void Rect::Refresh() {
    Change([] {});
}

void Rect::RefreshAll() {
    activeRects->ForEach([](Rect& rect) { rect.Refresh(); });
}

void Rect::Enabled() {
    activeRects->Add(*this);
    Refresh();
    // Needed besides Refresh, which invalidates nothing when the area is the same as before the
    // rect was disabled.
    Layout::Invalidate();
}

void Rect::Disabled() {
    activeRects->Remove(*this);
    Layout::Invalidate();
}

Area Rect::AnchorArea() const {
    const Area parent = _margin.Shrink(ParentArea());
    return {parent.min + parent.Size() * _anchors.min, parent.min + parent.Size() * _anchors.max};
}

Vec2 Rect::AnchorPoint() const {
    const Area area = AnchorArea();
    return area.min + area.Size() * _pivot;
}

void Rect::RefreshBelow(const Object& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const Ref<Rect> rect = object.Child(i).Get<Rect>()) {
            // The walk ends at the first rect on each branch, which carries on below itself if its
            // own area changes.
            rect->Refresh();
        } else {
            RefreshBelow(object.Child(i));
        }
    }
}

Rect& Widget::GetRect() const {
    if (!_rect) _rect = Rect::Of(Owner());
    return *_rect;
}

}  // namespace engine
