#pragma once

#include <span>
#include <vector>

#include "engine/render/drawing/model_painter.h"
#include "engine/render/gl/target.h"

namespace engine {

class Camera;
class Shader;

/// The depth of the world as the light sees it, over the nearest stretch of a camera's view.
class ShadowMap {
public:
    static constexpr int SIZE = 1024;  ///< The lighting shader knows this too.

    /// Draws those of `models` whose shadows may fall within `distance`, and tells `pass` how to read the result.
    void Draw(const Camera& camera, float distance, std::span<Model* const> models, ModelPainter& painter,
              Shader& depthShader, Pass& pass);

private:
    /// Returns the part of `view` that the casters can shadow; both are in the light's space.
    Bounds ChooseCasters(std::span<Model* const> models, const Bounds& view, const Mat4& worldToLight);
    Mat4 Fit(const Bounds& shadowed);

    gl::Target _target{gl::Target::Kind::Shadow};
    glm::vec2 _reach{0};  ///< What the map covers, in metres. Kept while it will do, so that shadows do not crawl.
    std::vector<Model*> _casters;
};

}  // namespace engine
