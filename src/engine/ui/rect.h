#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/object.h"
#include "engine/ui/alignment.h"

namespace engine {

/// The rectangle of a UI object, held by anchors in the nearest rect above it. The object sits at the pivot.
/// Every change takes effect at once, and moving the object itself changes the anchored position.
class Rect : public Component {
public:
    static void Describe(Fields<Rect>& fields);
    /// The rect of `object`. One that has none is given a rect that fills its parent.
    static Rect& Of(Object& object);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the space between its anchors: its size, when they are one point.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// Moves the anchors inwards.
    void SetMargin(const Insets& margin);

    Vec2 Size() const { return AnchorArea().Size() + _sizeDelta; }
    /// Sets the size whatever the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorArea().Size()); }
    /// In the object's own space.
    Area LocalArea() const;
    /// The area of the rect that it is anchored in; a point when there is none.
    Area ParentArea() const;
    /// Moves and sizes it to cover `area` of its parent.
    void Cover(const Area& area);
    Vec3 WorldCenter() const { return Owner().ToWorld(Vec3(LocalArea().Center(), 0)); }

    // Between the screen's logical pixels and the object's own space, through its canvas.
    Vec2 ToScreen(Vec2 localPoint) const;
    Vec2 FromScreen(Vec2 screenPoint) const;
    Vec2 ScreenCenter() const { return ToScreen(LocalArea().Center()); }
    bool ContainsScreenPoint(Vec2 point) const { return LocalArea().Contains(FromScreen(point)); }

    /// Follows a change of parent at once, as otherwise happens before the frame is drawn.
    void Refresh();
    /// Does that for every active rect.
    static void RefreshAll();

private:
    void Created() override { Refresh(); }
    void Enabled() override;
    void Disabled() override;
    void FieldsAnimated() override { Refresh(); }

    Area AnchorArea() const;
    Vec2 AnchorPoint() const;
    /// Takes in a move of the object, makes `edit`, and puts the object where it then belongs.
    template <class Edit>
    void Change(Edit edit);
    static void RefreshBelow(const Object& object);

    Anchors _anchors;
    Insets _margin;
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    Vec2 _placedAt;  ///< Where it last put its object. Described, so that a copy can tell a move from a placing.
    std::optional<Area> _placedArea;
};

/// A component that works on its object's rect.
class Widget : public Component {
public:
    Rect& GetRect() const;

private:
    mutable Ref<Rect> _rect;
};

}  // namespace engine
