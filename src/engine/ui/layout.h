#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace engine {

/// A component that sizes or places rects. All of them run after the late updates of a frame in which a rect was
/// resized, switched or moved in the tree, or a text changed. When a tree is switched on, its layouts are enabled
/// before the components that are not part of the engine's UI, so that these can measure it as they are enabled.
class Layout : public Widget {
public:
    static void Describe(Fields<Layout>& fields);
    static void Invalidate();
    /// Brings every rect up to date now, for code that measures what it has just built.
    static void ArrangeAll();

protected:
    void Created() override { GetRect(); }
    void Enabled() override;
    void Disabled() override;
    void FieldsAnimated() override { Invalidate(); }

private:
    virtual void Arrange() = 0;
};

/// What a child asks of the group that lays it out.
class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    Vec2 preferredSize;  ///< A side of zero leaves the rect's own.
    bool ignore = false;
};

/// Places the active children that have a rect.
class LayoutGroup : public Layout {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    void SetAlignment(Align align);
    void SetPadding(const Insets& padding);

protected:
    std::vector<Rect*> Members() const;
    /// Where contents of this size go. A group that fits them first takes their size on the `fitted` axes.
    Area MakeRoom(Vec2 size, glm::bvec2 fitted);

    Align _align = Align::Center;
    Insets _padding;
    Vec2 _spacing;
    bool _fit = false;
};

/// Children one after another along an axis.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields) {
        fields.Base<LayoutGroup>().Add("stretch", &LineLayout::_stretch);
    }

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Arrange() override;

    int _axis;
    bool _stretch = false;  ///< Children are as broad as the group.
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Cells of one size, in rows from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 CellSize() const { return _cellSize; }
    /// Zero for as many as fit.
    void SetColumns(int columns);

private:
    void Arrange() override;

    Vec2 _cellSize{100};
    int _columns = 0;
};

}  // namespace engine
