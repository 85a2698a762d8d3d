/*
 * Overrides the root and hip bones in the late update while she falls. Clip events and direct
 * calls merely set flags and starting values; the late update then applies whatever is switched
 * on. The sideways spin and the forward tip share one angle, one speed and one ease-in.
 */
#include "player/states/beam_fall.h"

#include "player/skins/character_rig_bones_reference.h"

using namespace engine;

namespace {
constexpr int X_AXIS = 0;
constexpr int Z_AXIS = 2;
constexpr float SPIN_SPEED = 360;
constexpr float TIP_SPEED = 300;
constexpr float EASE_SECONDS = 0.5f;
}  // namespace

void BeamFallEvents::Describe(Fields<BeamFallEvents>& fields) {
    fields.Method("Fall", &BeamFallEvents::Fall).Method("Rotate", &BeamFallEvents::Rotate);
}

void BeamFall::Describe(Fields<BeamFall>& fields) {
    fields.Add("_rigBones", &BeamFall::_rigBones);
}

void BeamFall::FallDown() {
    isFallDown = true;
    rootRotationStart = _rigBones->GetBoneTransform(CharacterBone::Root)->Rotation();
}

void BeamFall::Fall() {
    isFall = true;
    rootRotationStart = _rigBones->GetBoneTransform(CharacterBone::Root)->Rotation();
}

void BeamFall::Rotate() {
    // Starting from the hips' present z angle lets the spin go on from the clip's pose without a
    // jump.
    rotateFall = _rigBones->GetBoneTransform(CharacterBone::Hips)->LocalEuler().z;
    // A negative z turn tips her up vector towards positive x, so this sign carries on the lean
    // she already has.
    dir = _rigBones->GetBoneTransform(CharacterBone::Root)->Up().x >= 0 ? -1 : 1;
    isRotate = true;
}

void BeamFall::RigChanged(const PlayerCharacterSkinSettings&, Object& rig) {
    // The events sit on the rig, so a new rig needs its own component and handlers.
    const auto events = rig.Add<BeamFallEvents>();
    events->FallTriggered.Add(this, &BeamFall::Fall);
    events->RotateTriggered.Add(this, &BeamFall::Rotate);
}

void BeamFall::LateUpdate() {
    if (isFall) _rigBones->GetBoneTransform(CharacterBone::Root)->SetRotation(rootRotationStart);
    if (isRotate) TurnHips(Z_AXIS, SPIN_SPEED, dir);
    if (isFallDown) TurnHips(X_AXIS, TIP_SPEED, 1);
}

void BeamFall::TurnHips(int axis, float fullSpeed, float direction) {
    // Eases along half a cosine wave for 0.5 seconds: at t = 0.5 a full speed of 360 gives 180
    // degrees a second. Afterwards `vel` stays as it was last set.
    if (t < 1) {
        t += Time::Delta() / EASE_SECONDS;
        vel = fullSpeed * (0.5f - 0.5f * std::cos(PI * t));
    }
    rotateFall += Time::Delta() * vel * direction;

    Object& hips = *_rigBones->GetBoneTransform(CharacterBone::Hips);
    Vec3 angles = hips.LocalEuler();
    // Replaces one angle and leaves the other two as the clip posed them.
    angles[axis] = rotateFall;
    hips.SetLocalEuler(angles);
}
