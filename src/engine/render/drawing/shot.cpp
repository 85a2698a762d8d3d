/*
 * Collects what one view draws and in which order. `Begin` chooses the surface, builds the pass
 * and records the canvases; `Gather` then culls models, adds the remaining drawables and sorts
 * both layer lists. Depths are measured with `pass.view`, so the pass has to be ready before a
 * layer is made. Layers hold bare pointers to models, drawables and lists, and are good for the
 * current frame's drawing.
 */
#include "engine/render/drawing/shot.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/drawing/model_painter.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/model.h"

namespace engine {
namespace {

constexpr float OVERLAY_DEPTH = 5000;
constexpr Vec3 TO_DEFAULT_LIGHT{-0.36f, 0.8f, -0.48f};
/// Shaders get the time wrapped, which costs one jump an hour and keeps their waves precise.
constexpr double TIME_PERIOD = 3600;

View OverlayView() {
    return {.worldToClip = glm::orthoLH_NO(0.f, Screen::WIDTH, 0.f, Screen::Height(), -OVERLAY_DEPTH, OVERLAY_DEPTH),
            .position = Vec3(Screen::Size() / 2.f, -OVERLAY_DEPTH)};
}

void ApplyWeather(Pass& pass) {
    const Light* light = Light::Current();
    // `toLight` points against the direction in which the light shines.
    pass.toLight = light ? -light->Owner().Forward() : TO_DEFAULT_LIGHT;
    if (light) pass.lightColor = light->color.ToVec4() * light->intensity;
    const Environment& environment = Environment::Current();
    pass.fogColor = environment.fogColor.ToVec4();
    // With fog off the ramp keeps its zeros, which mean no fog at any depth; the colour is set
    // regardless.
    if (environment.fog) pass.fogRamp = DepthRamp(environment.fogStart, environment.fogEnd);
}

}  // namespace

void Shot::Begin(Camera* from, const gl::Surface& window) {
    camera = from;
    output = camera && camera->target ? camera->target->AsSurface() : window;
    pass = {.view = camera ? camera->GetView() : OverlayView(),
            .size = output.size,
            .time = static_cast<float>(std::fmod(Time::PreciseNow(), TIME_PERIOD))};
    // Output pixels per logical unit of width: an output twice as wide as `Screen::WIDTH` gives 2.
    pass.view.pixelScale = static_cast<float>(output.size.x) / Screen::WIDTH;
    // Textures have their top row first, and OpenGL draws the bottom row first.
    if (output.framebuffer != 0) pass.view.worldToClip = glm::scale(Mat4(1), Vec3(1, -1, 1)) * pass.view.worldToClip;
    if (camera && !camera->studioLight) ApplyWeather(pass);
    // Has to follow the view's setup, because the studio light is placed relative to the view's
    // axes.
    if (camera && camera->studioLight) pass = StudioLit(pass);

    inWorld.clear();
    onScreen.clear();
    size_t used = 0;
    Drawable::All().ForEach([&](Drawable& canvas) {
        const DrawPlace place = canvas.Place();
        std::vector<Layer>* layers = place.embeds ? LayersFor(canvas) : nullptr;
        if (!layers) return;
        // Lists are reused from frame to frame. Layers keep their addresses, which a deque leaves
        // valid when it grows at the end; a vector might move them.
        DrawList& list = used < _canvasLists.size() ? _canvasLists[used] : _canvasLists.emplace_back();
        ++used;
        list.Clear();
        canvas.Draw(list, pass.view);
        layers->push_back(
            {.sortingOrder = place.sortingOrder, .depth = DepthOf(canvas.Owner().Position()), .list = &list});
    });
}

std::vector<Shot::Layer>* Shot::LayersFor(const Drawable& drawable) {
    const DrawPlace place = drawable.Place();
    // Overlays belong to the shot without a camera, and that shot takes nothing else.
    if (place.overlay) return camera ? nullptr : &onScreen;
    if (!camera) return nullptr;
    // A drawable tied to a camera skips the layer and distance tests below.
    if (place.camera) return place.camera == camera ? &onScreen : nullptr;

    const Object& object = drawable.Owner();
    const float cullDistance = camera->cullDistances[object.GetLayer().index];
    // A cull distance of 0 means no limit. Depth is measured along the view direction, not as the
    // straight distance.
    if (!camera->layers.Contains(object.GetLayer()) ||
        (cullDistance > 0 && DepthOf(object.Position()) > cullDistance)) {
        return nullptr;
    }
    // A camera that only adds to the picture is an interface's: its particles are sorted among its canvases.
    return camera->background == Background::Nothing && camera->studioLight ? &onScreen : &inWorld;
}

void Shot::Gather() {
    if (camera) GatherModels();
    Drawable::All().ForEach([&](Drawable& drawable) {
        const DrawPlace place = drawable.Place();
        // Those that embed others were recorded in `Begin`, and embedded ones are not layers of
        // their own; adding either here would draw it twice or out of place.
        std::vector<Layer>* layers = place.embeds || drawable.IsEmbedded() ? nullptr : LayersFor(drawable);
        if (!layers) return;
        layers->push_back(
            {.sortingOrder = place.sortingOrder, .depth = DepthOf(drawable.Owner().Position()), .drawable = &drawable});
    });
    // Lower orders come first, and within one order the farther: depths 30 and 10 sort as -30 and
    // -10. Models have order 0, so a drawable of order 1 covers them whatever its depth.
    std::ranges::stable_sort(inWorld, {},
                             [](const Layer& layer) { return std::pair(layer.sortingOrder, -layer.depth); });
    // Depth plays no part here; equal orders stay in the order they were added, canvases first.
    std::ranges::stable_sort(onScreen, {}, &Layer::sortingOrder);
}

void Shot::GatherModels() {
    const Sight sight(*camera);
    std::vector<Layer> seen;
    inRange.clear();
    Model::All().ForEach([&](Model& model) {
        if (!model.GetMesh() || model.IsEmbedded()) return;
        const Bounds bounds = model.WorldBounds();
        if (!sight.IsInRange(model.Owner().GetLayer(), bounds)) return;
        // Recorded before the visibility test, since a model outside the view can still throw a
        // shadow into it.
        inRange.push_back(&model);
        if (!sight.Sees(model.Owner().GetLayer(), bounds)) return;
        seen.push_back({.depth = DepthOf(bounds.Center()), .model = &model});
        // Such a model goes into both `visible` and `inWorld`, as it may have opaque parts too.
        if (ModelPainter::HasTransparentParts(model)) inWorld.push_back(seen.back());
    });
    std::ranges::stable_sort(seen, {}, &Layer::depth);
    visible.clear();
    for (const Layer& layer : seen) visible.push_back(layer.model);
}

}  // namespace engine
