/*
 * Works out a camera's shot once per frame and keeps it for later calls. `Film` starts from the
 * object's pose, sends it through the steps and the aim in stage order, writes the pose back, and
 * only then applies the last two stages. That write is what damping eases from in the next frame;
 * the later changes stay in `_shot`.
 */
#include "engine/camera/virtual_camera.h"

namespace engine {
namespace {

constexpr float LEFT_AFTER_DAMPING = 0.01f;

PerRun<ActiveList<VirtualCamera>> cameras;

}  // namespace

float CameraState::Damped(float seconds) const {
    // With 1 second, a frame of 0.5 closes 0.9 of the gap and a second one leaves 0.01 of it, so
    // the frame rate does not matter.
    return isCut || seconds <= 0 ? 1 : 1 - std::pow(LEFT_AFTER_DAMPING, delta / seconds);
}

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Add("follow", &VirtualCamera::_follow)
        .Add("lookAt", &VirtualCamera::lookAt)
        .Add("lookOffset", &VirtualCamera::lookOffset)
        .Add("aimDamping", &VirtualCamera::aimDamping)
        .Add("fieldOfView", &VirtualCamera::fieldOfView)
        .Add("priority", &VirtualCamera::priority)
        .Add("blend", &VirtualCamera::blend);
}

ActiveList<VirtualCamera>& VirtualCamera::All() {
    return *cameras;
}

void VirtualCamera::Enabled() {
    All().Add(*this);
}

void VirtualCamera::Disabled() {
    All().Remove(*this);
}

void VirtualCamera::SetFollow(Ref<Object> target) {
    _follow = std::move(target);
    _filmedIn.reset();
}

const CameraShot& VirtualCamera::Film() {
    if (_filmedIn == Time::Frame()) return _shot;
    // An empty `_filmedIn` differs from any number, so a first shot, a new target and a skipped
    // frame all cut.
    const bool isCut = _filmedIn != Time::Frame() - 1;
    _filmedIn = Time::Frame();

    CameraState state{{Owner().Position(), Owner().Rotation(), fieldOfView}, _follow, Time::Delta(), isCut};
    const CameraShot before = state;
    Run(CameraStage::Body, state);
    Run(CameraStage::AfterBody, state);
    Aim(state);
    Run(CameraStage::Aim, state);
    // A pose that merely went to world space and back would creep.
    if (state.position != before.position) Owner().SetPosition(state.position);
    if (state.rotation != before.rotation) Owner().SetRotation(state.rotation);

    Run(CameraStage::Offset, state);
    Run(CameraStage::Recompose, state);
    return _shot = state;
}

void VirtualCamera::Run(CameraStage stage, CameraState& state) const {
    // Within a stage, steps run in the order of the object's components.
    for (int i = 0; i < Owner().ComponentCount(); ++i) {
        auto* step = dynamic_cast<CameraStep*>(&Owner().ComponentAt(i));
        if (step && step->IsEnabled() && step->Stage() == stage) step->Notify([&] { step->Apply(state); });
    }
}

void VirtualCamera::Aim(CameraState& state) const {
    if (!lookAt) return;
    const Vec3 direction = Normalized(lookAt->Position() + lookOffset - state.position);
    // With the camera right on its target there is no direction, and the rotation stays.
    if (direction == Vec3{}) return;
    // Rebuilt from the direction alone, so that the horizon stays level while the camera turns.
    state.rotation = LookRotation(Slerp(state.rotation, LookRotation(direction), state.Damped(aimDamping)) * FORWARD);
}

}  // namespace engine
