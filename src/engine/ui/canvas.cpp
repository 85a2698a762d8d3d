/*
 * Sizes the canvases that cover the screen, and paints the tree below a canvas into a draw list.
 * Fit takes a canvas's size, place and scale from the screen or its camera. Draw walks the tree
 * with a brush passed by value, so what one branch changes does not reach its siblings. Enabling
 * and disabling keep up the shared list that FitAll and FrontToBack go through.
 */
#include "engine/ui/canvas.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// Ahead of the rects, which are anchored in it.
constexpr int EXECUTION_ORDER = -1000;

PerRun<ActiveList<Canvas>> activeCanvases;

/// Turns the picture of `object` about its position, to lie flat on the screen.
Mat4 TurnToView(const Object& object, const View& view) {
    const Quat turn = LookRotation(view.forward, view.up) * glm::conjugate(object.Rotation());
    // Turning about the origin would carry the object away, so the offset brings it back. At (5,
    // 0, 0) with a half turn about y, the turned position is (-5, 0, 0), the offset is (10, 0, 0),
    // and the object stays at 5.
    return ComposeMatrix(object.Position() - turn * object.Position(), turn, Vec3(1));
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Order(EXECUTION_ORDER)
        .Add("mode", &Canvas::_mode)
        .Add("camera", &Canvas::_camera)
        .Add("distance", &Canvas::_distance)
        .Add("order", &Canvas::_sortingOrder)
        .Add("leastHeight", &Canvas::_leastHeight)
        .Add("scaleFactor", &Canvas::_scaleFactor)
        .Add("faceCamera", &Canvas::_faceCamera)
        .Add("onTop", &Canvas::_onTop);
}

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases;
    activeCanvases->ForEach([&](Canvas& canvas) {
        const bool isSeen =
            canvas.IsOverlay() || (canvas._mode == CanvasMode::Camera && canvas._camera->IsActiveAndEnabled());
        if (isSeen) canvases.push_back(&canvas);
    });
    // Sorts from back to front and then reverses, so of equal canvases the later in the list comes
    // first. A camera canvas of order 9 and overlays of 0 and 5 end as overlay 5, overlay 0,
    // camera 9.
    std::ranges::stable_sort(
        canvases, {}, [](const Canvas* canvas) { return std::pair(canvas->IsOverlay(), canvas->_sortingOrder); });
    std::ranges::reverse(canvases);
    return canvases;
}

void Canvas::FitAll() {
    activeCanvases->ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void Canvas::SetCamera(const Ref<Camera>& camera) {
    _camera = camera;
    Fit();
}

// A set factor of zero or less counts as none. With a least height of 1920, a screen 1440 high
// gives 0.75 and one 2400 high gives 1.
float Canvas::ScaleFactor() const {
    if (_scaleFactor && *_scaleFactor > 0) return *_scaleFactor;
    return Screen::Height() < _leastHeight ? Screen::Height() / _leastHeight : 1;
}

void Canvas::SetScaleFactor(float factor) {
    _scaleFactor = factor;
    Fit();
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    if (IsOverlay()) return point;
    const Ref<Camera> camera = _camera ? _camera : Camera::Main();
    return camera ? camera->WorldToScreen(point) : point;
}

void Canvas::Draw(DrawList& list, const View& view) {
    Brush brush{.inWorld = _mode == CanvasMode::World && !_onTop};
    if (_faceCamera) brush.warp = TurnToView(Owner(), view);
    DrawTree(Owner(), brush, list, view);
}

DrawPlace Canvas::Place() const {
    return {.overlay = IsOverlay(),
            .camera = _mode == CanvasMode::Camera ? _camera.Get() : nullptr,
            .sortingOrder = _sortingOrder,
            .embeds = _mode != CanvasMode::World};
}

void Canvas::Enabled() {
    Drawable::Enabled();
    activeCanvases->Add(*this);
    Fit();
}

void Canvas::Disabled() {
    Drawable::Disabled();
    activeCanvases->Remove(*this);
}

void Canvas::Fit() {
    if (_mode == CanvasMode::World) return;
    Rect::Of(Owner()).SetSize(Screen::Size() / ScaleFactor());

    Vec3 center(Screen::Size() / 2.0f, 0);
    float unit = ScaleFactor();
    if (!IsOverlay()) {
        // Has to precede the next line, which replaces the screen position in center with a world
        // one. Twice the distance from the centre to the top edge is the view's height at
        // _distance: 10 world units on a screen 2000 high make 0.005 for each logical pixel.
        const Vec3 top = _camera->ScreenToWorld({center.x, Screen::Height(), _distance});
        center = _camera->ScreenToWorld({center.x, center.y, _distance});
        unit *= 2 * glm::distance(top, center) / Screen::Height();
        Owner().SetRotation(_camera->Owner().Rotation());
    }
    const Ref<Object> parent = Owner().Parent();
    Owner().SetPosition(center);
    // Dividing by the parent's scale makes the world scale come to unit; the lower bound keeps a
    // parent scaled to zero from dividing by zero.
    Owner().SetLocalScale(Vec3(unit) / (parent ? glm::max(parent->WorldScale(), TINY_LENGTH) : Vec3(1)));
}

void Canvas::DrawTree(Object& object, Brush brush, DrawList& list, const View& view) const {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        // Another canvas, even a disabled one, ends the walk here, and nothing below it is painted
        // by this one.
        if (&component != this && dynamic_cast<const Canvas*>(&component)) return;
        const auto* effect = dynamic_cast<const IBrushEffect*>(&component);
        if (effect && component.IsEnabled()) effect->Apply(brush);
    }
    if (brush.tint.a <= 0) return;

    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
        if (graphic && graphic->IsEnabled() && graphic->Alpha() > 0) graphic->Paint(list, brush);
    }
    if (_mode != CanvasMode::World && &object != &Owner()) list.Embed(object, view, brush.clip);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) DrawTree(object.Child(i), brush, list, view);
    }
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::_alpha)
        .Add("interactable", &CanvasGroup::_interactable)
        .Add("blocks", &CanvasGroup::_blocks);
}

void Mask::Apply(Brush& brush) const {
    // The masks of one canvas share its plane, so they are intersected in its space.
    const Object& canvas = GetInParents<Canvas>()->Owner();
    const Area own = GetRect().LocalArea();
    const Vec2 corner = canvas.ToLocal(Owner().ToWorld({own.min, 0}));
    const Vec2 opposite = canvas.ToLocal(Owner().ToWorld({own.max, 0}));
    Area area{glm::min(corner, opposite), glm::max(corner, opposite)};
    if (brush.clip) {
        area.min = glm::max(area.min, Vec2(canvas.ToLocal(brush.clip->min)));
        // Keeps max from falling below min, so masks that don't overlap leave an empty area: 0 to
        // 100 cut by 150 to 200 becomes 150 to 150.
        area.max = glm::max(area.min, glm::min(area.max, Vec2(canvas.ToLocal(brush.clip->max))));
    }
    brush.clip = ClipRect{canvas.ToWorld({area.min, 0}), canvas.ToWorld({area.max, 0})};
}

}  // namespace engine
