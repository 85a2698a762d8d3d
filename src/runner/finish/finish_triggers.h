#pragma once

#include <vector>

#include "engine/engine.h"

/// The line at which the girl stops obeying the finger and starts her finish run.
class FinishStartLogic : public engine::Component {
public:
    static void Describe(engine::Fields<FinishStartLogic>& fields);
    void TriggerEntered(engine::Collider& other) override;

private:
    float _percentSlow = 0;  ///< The share of the finish speed that she starts with. Below 1 it opens the tap phase.
};

/// Switches effects on as the girl passes.
class FinishFXActivated : public engine::Component {
public:
    static void Describe(engine::Fields<FinishFXActivated>& fields);
    void TriggerEntered(engine::Collider& other) override;

private:
    std::vector<engine::Ref<engine::Object>> _fxObjects;
};

/// Marks what sets a `StencilFinishActive` off.
class StencilMask : public engine::Component {
public:
    static void Describe(engine::Fields<StencilMask>& fields);

    engine::Ref<engine::Object> FinishStencil;  ///< Shown until then.
};

/// The way into a finish that is drawn as a world of its own, with another camera and a close fog.
class StencilFinishActive : public engine::Component {
public:
    static void Describe(engine::Fields<StencilFinishActive>& fields);
    void TriggerEntered(engine::Collider& other) override;

    engine::Color ColorFog;

private:
    engine::Ref<engine::Object> _stencilMaskCamera;
};
