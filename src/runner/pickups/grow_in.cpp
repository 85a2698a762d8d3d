/*
 * Scales a pickup each frame by its distance ahead of the camera along z.
 */
#include "runner/pickups/grow_in.h"

#include "engine/render/camera.h"

using namespace engine;

namespace {
// Metres ahead of the camera.
constexpr float APPEARS_AT = 58;
constexpr float FULL_SIZE_AT = 48;
}  // namespace

void GrowIn::Created() {
    _model = Get<Model>();
    _fullScale = Owner().LocalScale();
}

void GrowIn::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Runs from the far end to the near one: 58 metres gives 0, 53 gives 0.5 and 48 gives 1.
    const float size = InverseLerp(APPEARS_AT, FULL_SIZE_AT, Owner().Position().z - camera->Owner().Position().z);
    _model->SetEnabled(size > 0);
    // Multiplies the stored scale, not the current one, so that frames don't compound.
    if (size > 0) Owner().SetLocalScale(_fullScale * size);
}
