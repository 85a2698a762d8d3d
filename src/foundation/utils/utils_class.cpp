/*
 * Offers helpers for headings and pointer checks, and a camera shake that runs as a
 * FunctionUpdater until its time is up.
 */
#include "foundation/utils/utils_class.h"

#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"
#include "foundation/utils/function_updater.h"

using namespace engine;

namespace Shimrea::Utils {

float UtilsClass::GetAngleFromVectorFloat(Vec3 dir) {
    const Vec3 heading = Normalized(dir);
    // With x as the first argument, forward is 0. Left gives -90, which Repeat turns into 270.
    return Repeat(std::atan2(heading.x, heading.z) * RADIANS_TO_DEGREES, 360);
}

bool UtilsClass::IsPointerOverUI() {
    return IsPointerOverUi();
}

void UtilsClass::ShakeCamera(float intensity, float timer) {
    const Ref<Object> camera = Camera::Main()->Owner();
    auto shake = [camera, intensity, timer, lastOffset = Vec3()]() mutable {
        timer -= Time::RealDelta();
        const Vec3 offset = Normalized(Vec3{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), 0}) * intensity;
        // Takes the previous offset back before adding the new one, so jolts do not pile up and
        // other movement of the camera is kept.
        camera->SetPosition(camera->Position() - std::exchange(lastOffset, offset) + offset);
        return timer <= 0;
    };
    FunctionUpdater::Create(camera->GetScene(), shake, "CAMERA_SHAKE");
}

}  // namespace Shimrea::Utils
