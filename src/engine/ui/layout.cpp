/*
 * Arranges the active layouts in passes for as long as something marks them stale. Every layout
 * shares one stale flag, so a single change runs them all. A group collects its members, has
 * MakeRoom size its own rect and return the space for them, and then places each member in it.
 */
#include "engine/ui/layout.h"

#include "engine/engine.h"

namespace engine {
namespace {

/// Each pass settles one more level of layouts that depend on each other.
constexpr int MOST_PASSES = 8;
/// After the rects that they place, and ahead of whatever lays out a list as it is enabled and measures it at once.
constexpr int EXECUTION_ORDER = -800;

// The last two fields hold what ArrangeAll saw before, so that it can notice a change by itself.
struct Layouts {
    ActiveList<Layout> active;
    bool stale = false;
    std::uint64_t treeVersion = 0;
    Area safeArea;
};

PerRun<Layouts> layouts;

Vec2 PreferredSizeOf(const Rect& rect) {
    const Ref<LayoutElement> element = rect.Get<LayoutElement>();
    const Vec2 asked = element ? element->preferredSize : Vec2();
    // Chooses for each axis by itself: a rect of 300 by 50 that asks for (0, 80) gets 300 by 80.
    return glm::mix(glm::max(rect.Size(), 0.0f), asked, glm::greaterThan(asked, Vec2()));
}

}  // namespace

void Layout::Describe(Fields<Layout>& fields) {
    fields.Order(EXECUTION_ORDER);
}

void Layout::Invalidate() {
    layouts->stale = true;
}

void Layout::ArrangeAll() {
    if (std::exchange(layouts->safeArea, Screen::SafeArea()) != Screen::SafeArea()) Invalidate();
    if (std::exchange(layouts->treeVersion, Object::TreeVersion()) != Object::TreeVersion()) {
        // Comes ahead of the passes, as the layouts measure these rects.
        Rect::RefreshAll();
        Invalidate();
    }
    // The flag is cleared before the pass, so a layout that invalidates while arranging gets
    // another one. If it is still set after the last pass, the next call carries on.
    for (int pass = 0; pass < MOST_PASSES && std::exchange(layouts->stale, false); ++pass) {
        layouts->active.ForEach([](Layout& layout) { layout.Arrange(); });
    }
}

void Layout::Enabled() {
    layouts->active.Add(*this);
    Invalidate();
}

void Layout::Disabled() {
    layouts->active.Remove(*this);
}

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("preferredSize", &LayoutElement::preferredSize).Add("ignore", &LayoutElement::ignore);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Base<Layout>()
        .Add("align", &LayoutGroup::_align)
        .Add("padding", &LayoutGroup::_padding)
        .Add("spacing", &LayoutGroup::_spacing)
        .Add("fit", &LayoutGroup::_fit);
}

void LayoutGroup::SetAlignment(Align align) {
    _align = align;
    Invalidate();
}

void LayoutGroup::SetPadding(const Insets& padding) {
    _padding = padding;
    Invalidate();
}

std::vector<Rect*> LayoutGroup::Members() const {
    std::vector<Rect*> members;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const Object& child = Owner().Child(i);
        const Ref<Rect> rect = child.Get<Rect>();
        const Ref<LayoutElement> element = child.Get<LayoutElement>();
        if (rect && child.IsActive() && !(element && element->ignore)) members.push_back(rect.Get());
    }
    return members;
}

Area LayoutGroup::MakeRoom(Vec2 size, glm::bvec2 fitted) {
    Rect& rect = GetRect();
    if (_fit) rect.SetSize(glm::mix(rect.Size(), size + _padding.Total(), fitted));
    const Area inner = _padding.Shrink(rect.LocalArea());
    // Shares out the spare room by the alignment: 300 inside for a size of 200 leaves 50 on either
    // side at a point of 0.5.
    const Vec2 corner = inner.min + (inner.Size() - size) * PointOf(_align);
    return {corner, corner + size};
}

void LineLayout::Arrange() {
    const int across = 1 - _axis;
    std::vector<Rect*> members = Members();
    // Places are given out from the bottom up, so a column starts with its last child to have the
    // first on top.
    if (_axis == 1) std::ranges::reverse(members);

    std::vector<Vec2> sizes;
    Vec2 total;
    total[across] = GetRect().Size()[across] - _padding.Total()[across];
    for (const Rect* member : members) {
        // Has to run before the size is added, while an empty list still marks the first member.
        // Three members of 100 with a spacing of 10 make 320.
        total[_axis] += sizes.empty() ? 0 : _spacing[_axis];
        total[_axis] += sizes.emplace_back(PreferredSizeOf(*member))[_axis];
    }

    const Area room = MakeRoom(total, {_axis == 0, _axis == 1});
    Vec2 corner = room.min;
    for (size_t i = 0; i < members.size(); ++i) {
        if (_stretch) sizes[i][across] = total[across];
        corner[across] = room.min[across] + (total[across] - sizes[i][across]) * PointOf(_align)[across];
        members[i]->Cover({corner, corner + sizes[i]});
        corner[_axis] += sizes[i][_axis] + _spacing[_axis];
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Base<LayoutGroup>().Add("cell", &GridLayout::_cellSize).Add("columns", &GridLayout::_columns);
}

void GridLayout::SetColumns(int columns) {
    _columns = columns;
    Invalidate();
}

void GridLayout::Arrange() {
    const std::vector<Rect*> members = Members();
    const int count = static_cast<int>(members.size());
    // An empty grid keeps its size, and the limits of the clamp below stay in order.
    if (count == 0) return;
    const Vec2 pitch = _cellSize + _spacing;
    const float width = GetRect().Size().x - _padding.Total().x;
    // The last column needs no spacing after it, so one is added to the width: for 320, with cells
    // of 100 and a spacing of 10, 330 / 110 gives 3.
    const int columns = Clamp(_columns > 0 ? _columns : FloorToInt((width + _spacing.x) / pitch.x), 1, count);
    const int rows = (count + columns - 1) / columns;

    // The width is fitted only for a set number of columns, because otherwise that number follows
    // from the width.
    const Area room = MakeRoom(Vec2(columns, rows) * pitch - _spacing, {_columns > 0, true});
    for (int i = 0; i < count; ++i) {
        // Counts rows from the bottom, so with three rows the first member goes into row 2, at the
        // top.
        const Vec2 corner = room.min + Vec2(i % columns, rows - 1 - i / columns) * pitch;
        members[i]->Cover({corner, corner + _cellSize});
    }
}

}  // namespace engine
