#include "foundation/debug/keep_in_sight.h"

#include <glm/common.hpp>

#include "engine/scene/active_list.h"

using namespace engine;

namespace {

/// Between a button that stepped aside and the read-out above it.
constexpr float GAP = 24;

PerRun<ActiveList<KeepInSight>> shown;

/// The area of `rect` in the space of `space`, through the screen.
Area AreaIn(const Rect& rect, const Rect& space) {
    const Area local = rect.LocalArea();
    const Vec2 one = space.FromScreen(rect.ToScreen(local.min));
    const Vec2 other = space.FromScreen(rect.ToScreen(local.max));
    return {glm::min(one, other), glm::max(one, other)};
}

bool Overlap(const Area& one, const Area& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

}  // namespace

void KeepInSight::ForEachShown(const std::function<void(KeepInSight&)>& visit) {
    shown->ForEach(visit);
}

void KeepInSight::Enabled() {
    shown->Add(*this);
}

void KeepInSight::Disabled() {
    shown->Remove(*this);
}

void StepAsideDebug::Created() {
    _home = Rect::Of(Owner()).AnchoredPosition();
}

void StepAsideDebug::LateUpdate() {
    Rect& rect = Rect::Of(Owner());
    const Rect& space = Rect::Of(*Owner().Parent());
    // Where it would be at home, in its parent's space, which is the space of its anchored position.
    Area area = AreaIn(rect, space);
    const Vec2 fromHere = _home - rect.AnchoredPosition();
    area = {area.min + fromHere, area.max + fromHere};
    // It only ever goes down, so it passes each read-out at most once.
    float drop = 0;
    for (bool moved = true; moved;) {
        moved = false;
        KeepInSight::ForEachShown([&](KeepInSight& readout) {
            const Area its = AreaIn(readout.GetRect(), space);
            if (!Overlap(area, its)) return;
            const float by = area.max.y - its.min.y + GAP;
            area.min.y -= by;
            area.max.y -= by;
            drop += by;
            moved = true;
        });
    }
    const Vec2 at = _home - Vec2(0, drop);
    if (at != rect.AnchoredPosition()) rect.SetAnchoredPosition(at);
}
