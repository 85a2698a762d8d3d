#pragma once

#include "engine/engine.h"

namespace engine {
class Model;
}

/// Moves the start of a material's fill with the size of the screen, for a shader that fills in screen space.
class GirlSizeScreenOutline : public engine::Component {
public:
    // The screen that the material was tuned on.
    static constexpr int DEFAULT_SREEN_HEIGHT = 2208;
    static constexpr int DEFAULT_SREEN_WEIGHT = 1242;

    static void Describe(engine::Fields<GirlSizeScreenOutline>& fields);

private:
    void BeforeFirstFrame() override;
    void Update() override;
    float CoefficientFor(glm::ivec2 screen) const;

    engine::Ref<engine::Model> _skinnedMeshRenderer;
    float _coefOffset = 0;       ///< On a taller screen.
    float _coefOffsetWidth = 0;  ///< On a taller and narrower one.
    float _coefOffsetDown = 0;   ///< On a shorter one.
    float _defaultSlice = 0;
};
