/*
 * Moves scenery and effects by code, mostly by setting a local position, angle or scale each
 * frame. Motions based on the clock and a phase offset can be picked up at any moment, while those
 * that add a share of the frame's time go on from where they stopped. VisibleMeshObject passes on
 * its model's visibility changes, which Floating_FX uses to rest while it is out of view.
 */
#include "foundation/effects/decorations.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"

using namespace engine;

namespace {

constexpr float BYSTANDER_SWAY = 2;
constexpr float PONYTAIL_BEND = 20;
constexpr std::size_t PROPELLER_COUNT = 4;
constexpr float FLOAT_HEIGHT = 0.2f;
constexpr float FLOAT_SWAY = 6;
constexpr float FLOAT_SPIN = 100;

/// The angles of a slow wobble round the upright.
Vec3 Sway(float phase, float degrees) {
    // The two sines are a quarter turn apart, so the lean keeps its size and only its direction
    // goes round: with 6 degrees, phase 0 gives about 4.24 on both axes.
    return Vec3(std::sin(phase + PI / 4), 0, std::sin(phase + 3 * PI / 4)) * degrees;
}

float RandomPhase() {
    return Random().Range(0.0f, 2 * PI);
}

}  // namespace

void AnimationCorrect::Describe(Fields<AnimationCorrect>& fields) {
    fields.Add("hips", &AnimationCorrect::hips).Add("hipsScl", &AnimationCorrect::hipsScl);
}

void AnimationCorrect::BeforeFirstFrame() {
    // Fills two lists in step: entry i of `localposs` is the starting position of joint i.
    hips->Walk(Inactive::Skip, [this](Object& joint) {
        joints.emplace_back(joint);
        localposs.push_back(joint.LocalPosition());
        return true;
    });
}

void AnimationCorrect::LateUpdate() {
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Puts the joints back at their starting offsets, so of the animated positions only that
        // of the hips survives.
        if (joints[i]->Name() != "Hips") joints[i]->SetLocalPosition(localposs[i]);
    }
    // Scales the position that the hips hold now, so it relies on that position being written anew
    // each frame; otherwise the scale would compound.
    hips->SetLocalPosition(hips->LocalPosition() * hipsScl);
}

void PedastrianAnimated::Describe(Fields<PedastrianAnimated>& fields) {
    fields.Add("animator", &PedastrianAnimated::animator);
}

void PedastrianAnimated::BeforeFirstFrame() {
    animator->Play("Play", Random().Value());
}

void PedastrianStatic::Describe(Fields<PedastrianStatic>& fields) {
    fields.Add("speedFloat", &PedastrianStatic::speedFloat);
}

void PedastrianStatic::BeforeFirstFrame() {
    timeOffset = RandomPhase();
}

void PedastrianStatic::Update() {
    Owner().SetLocalEuler(Sway(Time::Now() * speedFloat + timeOffset, BYSTANDER_SWAY));
}

void Ponytail::Describe(Fields<Ponytail>& fields) {
    fields.Add("haer2", &Ponytail::haer2);
}

void Ponytail::Update() {
    Owner().SetLocalEuler(haer2->LocalEuler() + RIGHT * PONYTAIL_BEND);
}

void DronePropellersRotator::Describe(Fields<DronePropellersRotator>& fields) {
    fields.Add("propellers", &DronePropellersRotator::propellers).Add("velocity", &DronePropellersRotator::velocity);
}

void DronePropellersRotator::Update() {
    // With fewer than four propellers none turns, and any beyond the fourth stay still.
    if (propellers.size() < PROPELLER_COUNT) return;
    for (std::size_t i = 0; i < PROPELLER_COUNT; ++i) propellers[i]->Rotate(UP * (velocity * Time::Delta()));
}

void VisibleMeshObject::Created() {
    // Picks one of the two events by the new state and raises it.
    Get<Model>()->OnVisibilityChanged().Add(
        this, [this](bool visible) { (visible ? OnVisibleObject : OnInvisibleObject)(); });
}

void Floating_FX::Describe(Fields<Floating_FX>& fields) {
    fields.Add("isSync", &Floating_FX::isSync)
        .Add("p1", &Floating_FX::p1)
        .Add("p2", &Floating_FX::p2)
        .Add("timeOffset", &Floating_FX::timeOffset)
        .Add("speedFloat", &Floating_FX::speedFloat)
        .Add("speedRot", &Floating_FX::speedRot);
}

void Floating_FX::BeforeFirstFrame() {
    // Synchronised objects keep the offset from their fields, so those with equal offsets and
    // speeds move together.
    if (!isSync) timeOffset = RandomPhase();
    const Ref<VisibleMeshObject> visibleMeshObject = GetInChildren<VisibleMeshObject>();
    // The events report only changes, so the state at the start is read here. Without a
    // VisibleMeshObject the motion never rests.
    _isUpdate = !visibleMeshObject || visibleMeshObject->Get<Model>()->IsVisible();
    if (!visibleMeshObject) return;
    visibleMeshObject->OnVisibleObject.Add(this, [this] { _isUpdate = true; });
    visibleMeshObject->OnInvisibleObject.Add(this, [this] { _isUpdate = false; });
}

void Floating_FX::Update() {
    if (!_isUpdate) return;
    // Taken from the clock, so after a rest the bobbing is where it would have been anyway; the
    // spin of `p2` resumes from its last angle.
    const float phase = Time::Now() * speedFloat + timeOffset;
    p1->SetLocalPosition(UP * (FLOAT_HEIGHT * std::sin(phase)));
    p1->SetLocalEuler(Sway(phase, FLOAT_SWAY));
    p2->Rotate(UP * (FLOAT_SPIN * speedRot * Time::Delta()));
}

void Rotator::Describe(Fields<Rotator>& fields) {
    fields.Add("velocity", &Rotator::velocity);
}

void Speaker::Describe(Fields<Speaker>& fields) {
    fields.Add("anim", &Speaker::anim).Add("t", &Speaker::t).Add("period", &Speaker::period);
}

void Speaker::Update() {
    // The frame after `t` reaches 1 only resets it, and the scale stays as it was for that frame.
    if (t >= 1) {
        t = 0;
        return;
    }
    t += Time::Delta() / period;
    Owner().SetLocalScale(Vec3(1 + anim.Evaluate(t)));
}

void SunUI::Describe(Fields<SunUI>& fields) {
    fields.Add("cameraUI", &SunUI::cameraUI).Add("cameraModel", &SunUI::cameraModel);
}

void SunUI::LateUpdate() {
    // Finds where the parent appears in the view of `cameraModel` and goes to the matching place
    // in the view of `cameraUI`.
    Owner().SetPosition(cameraUI->ViewportToWorld(cameraModel->WorldToViewport(Owner().Parent()->Position())));
}

namespace Shimrea {

void BlinkFX::Describe(Fields<BlinkFX>& fields) {
    fields.Add("blinkFX", &BlinkFX::blinkFX).Add("anim", &BlinkFX::anim);
}

void BlinkFX::Enabled() {
    anim->SetTrigger(PLAY);
}

void BlinkFX::Update() {
    // The value is global to the shaders, so with several of these components the last to update
    // wins.
    Shader::SetGlobalFloat(BLINK_FX, blinkFX);
}

}  // namespace Shimrea
