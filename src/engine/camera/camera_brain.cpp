/*
 * Puts the shot of one virtual camera on each brain's object, mixed with the previous one while a
 * blend lasts. `DirectAll` films the enabled virtual cameras and then lets each brain measure the
 * shake, choose, switch, mix and show, in that order. `_shot` outlives the frame, as the next
 * blend may start from it.
 */
#include "engine/camera/camera_brain.h"

#include "engine/animation/ease.h"
#include "engine/camera/camera_steps.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

PerRun<ActiveList<CameraBrain>> brains;

CameraShot Mix(const CameraShot& from, const CameraShot& to, float share) {
    // Mixing the angles one by one keeps the horizon level, which the shortest turn would not.
    Vec3 degrees = ToEuler(from.rotation);
    const Vec3 toDegrees = ToEuler(to.rotation);
    // `DeltaAngle` goes the short way round: from 350 to 10 degrees is 20, so halfway is 360 and
    // not 180.
    for (int axis = 0; axis < 3; ++axis) degrees[axis] += DeltaAngle(degrees[axis], toDegrees[axis]) * share;
    return {Lerp(from.position, to.position, share), FromEuler(degrees), Lerp(from.fieldOfView, to.fieldOfView, share)};
}

}  // namespace

void CameraBrain::Describe(Fields<CameraBrain>& fields) {
    fields.Add("blend", &CameraBrain::_blend).Add("layers", &CameraBrain::_layers);
}

void CameraBrain::DirectAll() {
    // Filmed even when not shown: a camera that misses a frame would cut at its next shot and lose
    // its damping.
    VirtualCamera::All().ForEach([](VirtualCamera& camera) { camera.Film(); });
    brains->ForEach([](CameraBrain& brain) { brain.Direct(); });
}

void CameraBrain::Enabled() {
    brains->Add(*this);
}

void CameraBrain::Disabled() {
    brains->Remove(*this);
    _live = nullptr;
}

void CameraBrain::Direct() {
    const Vec3 shake = _live ? Owner().LocalPosition() - _placedAt : Vec3{};
    const Ref<VirtualCamera> chosen = Choose();
    // Must run before `_live` changes, since `SwitchTo` reads the camera being left.
    if (chosen && chosen != _live) SwitchTo(*chosen);
    _live = chosen;
    if (!_live) return;

    _shot = _live->Film();
    _blendLeft -= Time::Delta();
    if (IsBlending()) {
        if (_leaving) _from = _leaving->Film();
        _shot = Mix(_from, _shot, Eased(Ease::InOutSine, 1 - _blendLeft / _blendLength));
    }
    Show(shake);
}

Ref<VirtualCamera> CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    VirtualCamera::All().ForEach([&](VirtualCamera& camera) {
        if (_layers.Contains(camera.Owner().GetLayer()) && (!best || camera.priority >= best->priority)) best = &camera;
    });
    return best;
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    // A switch in mid-blend starts from the last mixed picture; going back to the old camera's own
    // shot would make the view jump.
    _leaving = IsBlending() ? nullptr : _live;
    _from = _shot;
    // Another scene is another place, with nothing to fly over in between.
    const bool cuts = !_live || _live->GetScene() != next.GetScene();
    _blendLength = _blendLeft = cuts ? 0 : next.blend.value_or(_live->blend.value_or(_blend));
}

void CameraBrain::Show(Vec3 shake) {
    Owner().SetPosition(_shot.position + shake);
    Owner().SetRotation(_shot.rotation);
    // Read with the shake included, so that only new movement counts next time: with a steady shot
    // at 5, a push to 5.2 shows once and the object then returns to 5.
    _placedAt = Owner().LocalPosition();
    if (const Ref<Camera> camera = Get<Camera>()) camera->fieldOfView = _shot.fieldOfView;
}

void InstallCameras(Application& application) {
    application
        .Register<CameraBrain, VirtualCamera, Framing, TrackedDolly, CameraOffset, Recomposer, SmoothPath, PathCart>();
    application.On(Phase::Cameras, CameraBrain::DirectAll);
}

}  // namespace engine
