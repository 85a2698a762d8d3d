#pragma once

#include <vector>

#include "engine/engine.h"

// Small motions that make the world look alive. Each runs by itself.

namespace engine {
class Animator;
class Camera;
}  // namespace engine

/// Lets a figure of other proportions play the common clips: its joints keep their own lengths.
class AnimationCorrect : public engine::Component {
public:
    static void Describe(engine::Fields<AnimationCorrect>& fields);

private:
    void BeforeFirstFrame() override;
    void LateUpdate() override;

    engine::Ref<engine::Object> hips;
    float hipsScl = 0.59f;
    std::vector<engine::Ref<engine::Object>> joints;
    std::vector<engine::Vec3> localposs;
};

/// Starts a bystander's clip at a random point, so that a crowd is out of step.
class PedastrianAnimated : public engine::Component {
public:
    static void Describe(engine::Fields<PedastrianAnimated>& fields);

private:
    void BeforeFirstFrame() override;

    engine::Ref<engine::Animator> animator;
};

/// Sways a bystander that has no clip.
class PedastrianStatic : public engine::Component {
public:
    static void Describe(engine::Fields<PedastrianStatic>& fields);

private:
    void BeforeFirstFrame() override;
    void Update() override;

    float speedFloat = 2;
    float timeOffset = 0;
};

/// Bends a link of hair a little further than the one before.
class Ponytail : public engine::Component {
public:
    static void Describe(engine::Fields<Ponytail>& fields);

private:
    void Update() override;

    engine::Ref<engine::Object> haer2;
};

/// Spins the first four propellers; with fewer it does nothing.
class DronePropellersRotator : public engine::Component {
public:
    static void Describe(engine::Fields<DronePropellersRotator>& fields);

private:
    void Update() override;

    std::vector<engine::Ref<engine::Object>> propellers;
    float velocity = 1;  ///< Degrees a second.
};

/// Tells when the model on its object comes into any camera's view and leaves it.
class VisibleMeshObject : public engine::Component {
public:
    engine::Event<> OnVisibleObject;
    engine::Event<> OnInvisibleObject;

private:
    void Created() override;
};

/// Bobs and rocks `p1` and spins `p2`; only while in view, if there is a `VisibleMeshObject` below it.
class Floating_FX : public engine::Component {
public:
    static void Describe(engine::Fields<Floating_FX>& fields);

private:
    void BeforeFirstFrame() override;
    void Update() override;

    bool isSync = true;  ///< Keeps `timeOffset`, and so bobs together with its neighbours.
    engine::Ref<engine::Object> p1;
    engine::Ref<engine::Object> p2;
    float timeOffset = 0;
    float speedFloat = 4;
    float speedRot = 2;
    bool _isUpdate = false;
};

class Rotator : public engine::Component {
public:
    static void Describe(engine::Fields<Rotator>& fields);

private:
    void Enabled() override { Owner().SetLocalRotation({}); }
    void Update() override { Owner().Rotate(velocity * engine::Time::Delta()); }

    engine::Vec3 velocity;  ///< Degrees a second about its own axes.
};

/// Pulses like a loudspeaker.
class Speaker : public engine::Component {
public:
    static void Describe(engine::Fields<Speaker>& fields);

private:
    void Update() override;

    engine::Curve anim;  ///< What is added to the scale, over a pulse.
    float t = 0;
    float period = 0.5f;
};

/// Shows through the UI camera where its parent shows through the model camera.
class SunUI : public engine::Component {
public:
    static void Describe(engine::Fields<SunUI>& fields);

private:
    void LateUpdate() override;

    engine::Ref<engine::Camera> cameraUI;
    engine::Ref<engine::Camera> cameraModel;
};

namespace Shimrea {

/// Hands its animated field to every material that blinks.
class BlinkFX : public engine::Component {
public:
    static constexpr const char* PLAY = "Play";
    static constexpr const char* BLINK_FX = "BlinkFX";

    static void Describe(engine::Fields<BlinkFX>& fields);

private:
    void Enabled() override;
    void Update() override;

    float blinkFX = 0;
    engine::Ref<engine::Animator> anim;
};

}  // namespace Shimrea
