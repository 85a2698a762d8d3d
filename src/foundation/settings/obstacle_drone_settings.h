#pragma once

#include "engine/engine.h"
#include "foundation/camera/camera_state_settings.h"

namespace Shimrea {

/// The drone ride. Its curves run from 0 to 1 over the mount or the dismount.
class ObstacleDroneSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<ObstacleDroneSettings>& fields);

    float ElevationDuringMount(float t) const { return _mountCurve.Evaluate(t) * _elevation; }
    float PositionDuringMount(float t) const { return _mountForwardCurve.Evaluate(t); }
    float ElevationDuringDismount(float t) const { return _dismountCurve.Evaluate(t) * _elevation; }

    engine::Vec3 DroneInHandLocalPosition() const { return _droneInHandLocalPosition; }
    float DroneAlignDuration() const { return _droneAlignDuration; }
    float SpeedForward() const { return _speedForward; }
    float MountDuration() const { return _mountDuration; }
    float Elevation() const { return _elevation; }
    float DismountDuration() const { return _dismountDuration; }
    engine::Ref<CameraStateSettings> CameraSettingsRun() const { return _cameraSettingsRun; }
    engine::Ref<CameraStateSettings> CameraSettingsDrone() const { return _cameraSettingsDrone; }

private:
    engine::Vec3 _droneInHandLocalPosition{0};
    float _droneAlignDuration = 0;  ///< Seconds for the drone to settle in her hand.
    float _speedForward = 0;
    float _mountDuration = 0;
    float _elevation = 0;       ///< The height of the flight.
    engine::Curve _mountCurve;  ///< The share of that height while she rises.
    engine::Curve _mountForwardCurve;
    float _dismountDuration = 0;
    engine::Curve _dismountCurve;                         ///< The same while she comes down.
    engine::Ref<CameraStateSettings> _cameraSettingsRun;  ///< Restored after the ride.
    engine::Ref<CameraStateSettings> _cameraSettingsDrone;
};

}  // namespace Shimrea
