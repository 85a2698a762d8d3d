#include "support/bot/tools_in_the_way.h"

#include <optional>

#include <glm/common.hpp>

#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "foundation/debug/keep_in_sight.h"
#include "foundation/utils/lifetime_components.h"

using namespace engine;

namespace bot {
namespace {

/// A control this large is a surface that answers a tap anywhere, such as a battle's gauge: a button on it hides a
/// corner, not the control.
constexpr float SURFACE_SHARE_OF_SCREEN = 0.5f;

/// The tester's tools are whatever lies below an object that switches itself off outside a debug build.
const Object* ToolsOf(const Object& control) {
    const Ref<MyUtilites::DisablerNonDebug> disabler = control.GetInParents<MyUtilites::DisablerNonDebug>();
    return disabler ? &disabler->Owner() : nullptr;
}

bool IsWithin(Ref<Object> object, const Object& ancestor) {
    for (; object; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

/// On the screen, in logical pixels.
Area ScreenArea(const Rect& rect) {
    const Area local = rect.LocalArea();
    const Vec2 one = rect.ToScreen(local.min);
    const Vec2 other = rect.ToScreen(local.max);
    return {glm::min(one, other), glm::max(one, other)};
}

std::optional<Area> Overlap(const Area& one, const Area& other) {
    const Area both{glm::max(one.min, other.min), glm::min(one.max, other.max)};
    if (both.min.x >= both.max.x || both.min.y >= both.max.y) return std::nullopt;
    return both;
}

bool IsSurface(const Object& control) {
    const Vec2 size = ScreenArea(*control.Get<Rect>()).Size();
    const Vec2 screen = Screen::Size();
    return size.x * size.y >= SURFACE_SHARE_OF_SCREEN * screen.x * screen.y;
}

/// Where the two overlap on the screen, if they do.
std::optional<Area> SeenOverlap(const Object& tool, const Object& other) {
    const Area screen{{}, Screen::Size()};
    const std::optional<Area> both = Overlap(ScreenArea(*tool.Get<Rect>()), ScreenArea(*other.Get<Rect>()));
    return both ? Overlap(*both, screen) : std::nullopt;
}

/// Whether a finger in the middle of where they overlap would reach the control but for the tool.
bool Covers(const Object& tool, const Object& control) {
    const std::optional<Area> seen = SeenOverlap(tool, control);
    if (!seen) return false;
    const Vec2 middle = seen->Center();
    return IsWithin(UiAt(middle), tool) && IsWithin(UiAt(middle, &tool), control);
}

/// Whether the tool lies in front of the read-out, in the middle of where they overlap, with nothing of its own tools
/// below it there: what an open panel hides behind its shade is already out of sight.
bool Hides(const Object& tool, const Object& readout) {
    const std::optional<Area> seen = SeenOverlap(tool, readout);
    if (!seen) return false;
    const Vec2 middle = seen->Center();
    const Ref<Object> below = UiAt(middle, &tool);
    return IsWithin(UiAt(middle), tool) && !(below && ToolsOf(*below) == ToolsOf(tool));
}

/// Both fighters' bars are called so: the name of what holds it tells them apart.
std::string NameOf(const Object& readout) {
    const Ref<Object> parent = readout.Parent();
    return parent ? fmt::format("{}/{}", parent->Name(), readout.Name()) : readout.Name();
}

}  // namespace

std::vector<std::string> ToolsInTheWay() {
    std::vector<Ref<Object>> controls;
    for (const Ref<Control>& control : Scenes::FindAll<Control>()) {
        if (control->IsActiveAndEnabled()) controls.emplace_back(control->Owner());
    }
    std::vector<Ref<Object>> readouts;
    KeepInSight::ForEachShown([&](KeepInSight& readout) { readouts.emplace_back(readout.Owner()); });
    std::vector<std::string> inTheWay;
    for (const Ref<Object>& tool : controls) {
        const Object* tools = ToolsOf(*tool);
        if (!tools) continue;
        for (const Ref<Object>& control : controls) {
            if (ToolsOf(*control) != tools && !IsSurface(*control) && Covers(*tool, *control))
                inTheWay.push_back(fmt::format("'{}' covers '{}'", tool->Name(), control->Name()));
        }
        for (const Ref<Object>& readout : readouts) {
            if (Hides(*tool, *readout))
                inTheWay.push_back(fmt::format("'{}' covers '{}'", tool->Name(), NameOf(*readout)));
        }
    }
    return inTheWay;
}

}  // namespace bot
