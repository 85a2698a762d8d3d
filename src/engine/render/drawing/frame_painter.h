#pragma once

#include <functional>
#include <vector>

#include "engine/render/drawing/list_painter.h"
#include "engine/render/drawing/shadow_map.h"
#include "engine/render/drawing/shot.h"

namespace engine {

/// Draws a whole frame: each camera's world with its edges smoothed, that camera's canvases, and last the overlays.
class FramePainter {
public:
    FramePainter();

    /// `showPrevious`, if any, is called once, just before the window is first drawn on: the frame before is shown
    /// then, while the driver is still busy with the end of it, and not before this frame's work has begun.
    void Draw(const gl::Surface& window, std::function<void()> showPrevious = {});

private:
    void DrawWorld(Shot& shot);
    void DrawSky(const Pass& pass);
    void DrawLayers(std::span<const Shot::Layer> layers, const Shot& shot, bool onScreen);
    void DrawBatches(const DrawList& list, const Shot& shot, bool onScreen);
    void DrawPreview(std::span<Model* const> models, const std::optional<ClipRect>& clip, const Shot& shot);
    void BeginPicture(glm::ivec2 size, glm::vec4 background);
    void ShowPicture(const gl::Surface& output, bool blended);
    void BindOutput(const gl::Surface& output);

    Shader& _depthShader;
    Shader& _smoothShader;
    ListPainter _lists;
    ModelPainter _models;
    ShadowMap _shadows;
    gl::Target _picture{gl::Target::Kind::ColorWithDepth};
    gl::TriangleBuffer _screen;
    std::function<void()> _showPrevious;

    // Kept between frames for their memory alone.
    std::vector<Shot> _shots;
    DrawList _list;
};

}  // namespace engine
