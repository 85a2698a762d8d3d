#pragma once

#include <deque>
#include <vector>

#include "engine/render/drawing/pass.h"
#include "engine/render/gl/target.h"

namespace engine {

class Camera;
class Drawable;

/// What one camera draws in this frame, or without a camera the overlays.
class Shot {
public:
    /// Something see-through: a model, a drawable, or the list that a canvas has filled already.
    struct Layer {
        int sortingOrder = 0;
        float depth = 0;
        Model* model = nullptr;
        Drawable* drawable = nullptr;
        const DrawList* list = nullptr;
    };

    /// Lets the canvases draw. Every shot begins before any gathers, because canvases take models from the cameras.
    void Begin(Camera* from, const gl::Surface& window);
    /// Culls and sorts the rest.
    void Gather();

    Camera* camera = nullptr;
    gl::Surface output;
    Pass pass;
    std::vector<Model*> inRange;  ///< On the camera's layers and near enough: these may cast shadows.
    std::vector<Model*> visible;  ///< Nearest first.
    std::vector<Layer> inWorld;   ///< Farthest first.
    std::vector<Layer> onScreen;  ///< Drawn over the finished world, so that edge smoothing leaves them sharp.

private:
    void GatherModels();
    /// Where a drawable goes, or null when it is not part of this shot.
    std::vector<Layer>* LayersFor(const Drawable& drawable);
    float DepthOf(glm::vec3 point) const { return glm::dot(point - pass.view.position, pass.view.forward); }

    std::deque<DrawList> _canvasLists;
};

}  // namespace engine
