/*
 * Draws a frame shot by shot: one for each camera in drawing order, then one without a camera. A
 * camera's world goes into an off-screen picture with depth, which a full-screen pass then lays
 * onto the shot's output; layers on the screen are drawn onto that output directly. Models
 * embedded in those layers take the same detour through the picture. As there is one picture for
 * all of this, its content must be shown before it is begun again.
 */
#include "engine/render/drawing/frame_painter.h"

#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/model.h"

namespace engine {
namespace {

constexpr float OUTLINE_ROOM = 24;  ///< Logical pixels around a preview.

bool CoversWindow(const Shot& shot) {
    return shot.camera && shot.camera->background != Background::Nothing && shot.output.framebuffer == 0;
}

}  // namespace

FramePainter::FramePainter()
    : _depthShader(*Assets::Load<Shader>("engine/depth")),
      _smoothShader(*Assets::Load<Shader>("engine/smooth_edges")),
      _lists(*Assets::Load<Shader>("engine/flat")) {}

void FramePainter::Draw(const gl::Surface& window, std::function<void()> showPrevious) {
    _showPrevious = std::move(showPrevious);
    const std::vector<Camera*> cameras = Camera::InDrawingOrder();
    _shots.resize(cameras.size() + 1);
    for (size_t i = 0; i < _shots.size(); ++i) _shots[i].Begin(i < cameras.size() ? cameras[i] : nullptr, window);

    glDepthFunc(GL_LEQUAL);
    ConfineTo({});
    // Searching from the back finds the last camera that fills the window; earlier ones that fill
    // it are skipped below, since it would paint over them.
    const auto cover = std::find_if(_shots.rbegin(), _shots.rend(), CoversWindow);
    if (cover == _shots.rend()) {
        BindOutput(window);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // If no shot covers the window, `cover` is the end iterator, but then the first test below
    // fails for each shot and it is never dereferenced.
    for (Shot& shot : _shots) {
        // A scene that is loaded over another may bring a camera of its own.
        if (CoversWindow(shot) && &shot != &*cover) continue;
        shot.Gather();
        if (shot.camera) DrawWorld(shot);
        // `DrawWorld` may return before it has bound the output, so the layers cannot rely on it.
        BindOutput(shot.output);
        DrawLayers(shot.onScreen, shot, true);
    }
    BindOutput(window);
}

void FramePainter::DrawWorld(Shot& shot) {
    const Camera& camera = *shot.camera;
    const bool clears = camera.background != Background::Nothing;
    // A camera that clears must go on even if it sees nothing, because its background still has to
    // appear.
    if (!clears && shot.visible.empty() && shot.inWorld.empty()) return;

    const Light* light = Light::Current();
    if (light && light->shadows && Graphics::ShadowsOn() && !camera.studioLight && !shot.visible.empty()) {
        _shadows.Draw(camera, light->shadowDistance, shot.inRange, _models, _depthShader, shot.pass);
    }

    // Stays transparent for `Background::Nothing`, so that blending the picture keeps what lies
    // beneath.
    glm::vec4 background(0);
    if (camera.background == Background::Color) background = camera.color.ToVec4();
    if (camera.background == Background::Sky) background = glm::vec4(shot.pass.fogColor, 1);
    BeginPicture(shot.pass.size, background);
    _models.DrawOpaque(shot.visible, shot.pass);
    // After the opaque models, whose depth can hide the sky, and before the layers, which blend
    // over it.
    if (camera.background == Background::Sky) DrawSky(shot.pass);
    DrawLayers(shot.inWorld, shot, false);
    ShowPicture(shot.output, !clears);
}

void FramePainter::DrawSky(const Pass& pass) {
    const Ref<Material> sky = Environment::Current().sky;
    const gl::Program* program = sky && !pass.view.orthographic ? sky->Use({}) : nullptr;
    if (!program) return;
    pass.ApplyTo(*program);
    // Moving by the eye's position first makes the matrix take directions from the eye, not
    // points; its inverse turns a place on the screen back into a direction.
    const glm::mat4 directionToClip = glm::translate(pass.view.worldToClip, pass.view.position);
    program->Set("uClipToDirection", glm::inverse(directionToClip));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    _screen.CoverScreen();
}

void FramePainter::DrawLayers(std::span<const Shot::Layer> layers, const Shot& shot, bool onScreen) {
    // Neighbours of one kind are drawn together, so that they can share draws.
    std::vector<Model*> models;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Shot::Layer& layer = layers[i];
        // Past the end this is an empty layer of neither kind, so the last run is flushed like the
        // others.
        const Shot::Layer next = i + 1 < layers.size() ? layers[i + 1] : Shot::Layer();
        if (layer.model) {
            models.push_back(layer.model);
            if (!next.model) _models.DrawTransparent(std::exchange(models, {}), shot.pass);
        } else if (layer.list) {
            DrawBatches(*layer.list, shot, onScreen);
        } else {
            layer.drawable->Notify([&] { layer.drawable->Draw(_list, shot.pass.view); });
            // The list keeps growing while drawables follow each other, and is drawn and emptied
            // once at the end of the run.
            if (next.drawable) continue;
            DrawBatches(_list, shot, onScreen);
            _list.Clear();
        }
    }
}

void FramePainter::DrawBatches(const DrawList& list, const Shot& shot, bool onScreen) {
    if (!list.Indices().empty()) _lists.Upload(list);
    const auto batches = list.Batches();
    std::vector<Model*> models;
    for (size_t i = 0; i < batches.size(); ++i) {
        // A copy, because the style is changed below and the list is const.
        DrawList::Batch batch = batches[i];
        if (!batch.model) {
            if (onScreen) batch.style.inWorld = false;
            _lists.Draw(batch, shot.pass);
            continue;
        }
        models.push_back(batch.model);
        // Neighbouring models of equal style share a preview: two with one clip and a third with
        // another make two previews.
        if (i + 1 < batches.size() && batches[i + 1].model && batches[i + 1].style == batch.style) continue;
        // On the screen the shared picture is free for a preview. In the world it is still being
        // filled, so the models are drawn straight into it.
        if (onScreen) {
            DrawPreview(models, batch.style.clip, shot);
        } else {
            _models.DrawOpaque(models, shot.pass);
            _models.DrawTransparent(models, shot.pass);
        }
        models.clear();
    }
}

void FramePainter::DrawPreview(std::span<Model* const> models, const std::optional<ClipRect>& clip, const Shot& shot) {
    const Pass pass = StudioLit(shot.pass);
    Bounds bounds = NO_BOUNDS;
    for (Model* model : models) {
        for (const Vertex& vertex : model->WorldVertices()) Include(bounds, vertex.position);
    }
    if (!Frustum(pass.view.worldToClip).Touches(bounds)) return;
    // The room is in logical pixels: at a scale of 2 it is 48 pixels of the window.
    Bounds pixels = Grown(pass.PixelsOf(bounds), OUTLINE_ROOM * pass.view.pixelScale);
    if (clip) {
        const Bounds allowed = pass.PixelsOf({clip->min, clip->max});
        pixels = {glm::max(pixels.min, allowed.min), glm::min(pixels.max, allowed.max)};
    }

    BeginPicture(pass.size, glm::vec4(0));
    _models.DrawOpaque(models, pass);
    _models.DrawTransparent(models, pass);
    // Only laying the picture on the output is confined; the limit is lifted afterwards, or later
    // layers would be cut too.
    ConfineTo(pixels);
    ShowPicture(shot.output, true);
    ConfineTo({});
}

void FramePainter::BeginPicture(glm::ivec2 size, glm::vec4 background) {
    _picture.Bind(size);
    // `glClear` obeys the depth mask, which the sky and the layers leave off; without this the old
    // depth would remain.
    glDepthMask(GL_TRUE);
    // The picture holds premultiplied colours, as the blending in `ShowPicture` expects: red at
    // alpha 0.5 becomes (0.5, 0, 0, 0.5).
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FramePainter::ShowPicture(const gl::Surface& output, bool blended) {
    BindOutput(output);
    const gl::Program* program = _smoothShader.Use({});
    if (!program) return;
    program->Set("uTexel", glm::vec4(1.f / glm::vec2(output.size), 0, 0));
    _picture.BindTexture(0);
    glDisable(GL_DEPTH_TEST);
    (blended ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _screen.CoverScreen();
    // The picture must not stay bound as a texture while it is next drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
}

void FramePainter::BindOutput(const gl::Surface& output) {
    // The exchange empties the member before the call, so the callback runs once, however often
    // the window is bound.
    if (output.framebuffer == 0 && _showPrevious) std::exchange(_showPrevious, {})();
    output.Bind();
}

}  // namespace engine
