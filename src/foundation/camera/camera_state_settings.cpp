/*
 * Registers the fields of a camera entry and blends or copies the values of one entry into
 * another. Copying runs through the blend, so both treat the same set of fields.
 */
#include "foundation/camera/camera_state_settings.h"

using namespace engine;

void CameraStateSettings::Describe(Fields<CameraStateSettings>& fields) {
    fields.Add("statePosition", &CameraStateSettings::_statePosition);
    fields.Add("trackedObjectOffset", &CameraStateSettings::_trackedObjectOffset);
    fields.Add("rotation", &CameraStateSettings::_rotation);
    fields.Add("dampSpeed", &CameraStateSettings::_dampSpeed);
    fields.Add("tInt", &CameraStateSettings::_tInt);
    fields.Add("zoomFolowing", &CameraStateSettings::_zoomFolowing);
    fields.Add("cameraOffset", &CameraStateSettings::_cameraOffset);
    fields.Add("pan", &CameraStateSettings::_pan);
    fields.Add("speedOffset", &CameraStateSettings::_speedOffset);
    fields.Add("speedZoomCamera", &CameraStateSettings::_speedZoomCamera);
    fields.Add("speedTInt", &CameraStateSettings::_speedTInt);
}

void CameraStateSettings::LerpValues(CameraStateSettings& settingsToChange, const CameraStateSettings& from,
                                     const CameraStateSettings& to, float t) {
    // Takes a pointer to a member, so floats and vectors share one formula. From 2 to 6, a t of
    // 0.25 gives 3, and a t of 1.5 is clamped and gives 6. Each field is read before it is
    // written, so the target may also be one of the two sources.
    const auto blend = [&, share = Clamp01(t)](auto field) {
        settingsToChange.*field = from.*field + (to.*field - from.*field) * share;
    };
    // A new blended field has to be listed here as well as in Describe. The state key is left out,
    // because GetState finds entries by it.
    blend(&CameraStateSettings::_trackedObjectOffset);
    blend(&CameraStateSettings::_rotation);
    blend(&CameraStateSettings::_dampSpeed);
    blend(&CameraStateSettings::_tInt);
    blend(&CameraStateSettings::_zoomFolowing);
    blend(&CameraStateSettings::_cameraOffset);
    blend(&CameraStateSettings::_pan);
    blend(&CameraStateSettings::_speedOffset);
    blend(&CameraStateSettings::_speedZoomCamera);
    blend(&CameraStateSettings::_speedTInt);
}

void CameraStateSettings::CopyValues(CameraStateSettings& settingsToChange, const CameraStateSettings& copyFrom) {
    // With the same entry at both ends the difference is zero, so the result is that entry's own
    // values.
    LerpValues(settingsToChange, copyFrom, copyFrom, 0);
}
