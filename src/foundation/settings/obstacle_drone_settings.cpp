/*
 * Lists the tuning fields of the drone ride for the engine, each as a name string paired with a
 * member pointer.
 */
#include "foundation/settings/obstacle_drone_settings.h"

using namespace engine;

namespace Shimrea {

void ObstacleDroneSettings::Describe(Fields<ObstacleDroneSettings>& fields) {
    fields.Add("_droneInHandLocalPosition", &ObstacleDroneSettings::_droneInHandLocalPosition);
    fields.Add("_droneAlignDuration", &ObstacleDroneSettings::_droneAlignDuration);
    fields.Add("_speedForward", &ObstacleDroneSettings::_speedForward);
    fields.Add("_mountDuration", &ObstacleDroneSettings::_mountDuration);
    // Multiplies both the mount and the dismount curve, so one change rescales the climb and the
    // descent together: at 4, a curve value of 0.5 gives a height of 2.
    fields.Add("_elevation", &ObstacleDroneSettings::_elevation);
    fields.Add("_mountCurve", &ObstacleDroneSettings::_mountCurve);
    fields.Add("_mountForwardCurve", &ObstacleDroneSettings::_mountForwardCurve);
    fields.Add("_dismountDuration", &ObstacleDroneSettings::_dismountDuration);
    fields.Add("_dismountCurve", &ObstacleDroneSettings::_dismountCurve);
    fields.Add("_cameraSettingsRun", &ObstacleDroneSettings::_cameraSettingsRun);
    fields.Add("_cameraSettingsDrone", &ObstacleDroneSettings::_cameraSettingsDrone);
}

}  // namespace Shimrea
