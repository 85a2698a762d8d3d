#pragma once

#include "engine/camera/smooth_path.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

/// Moves the camera, without turning it, so that the followed object is straight ahead of it.
class Framing final : public CameraStep {
public:
    static void Describe(Fields<Framing>& fields);
    CameraStage Stage() const override { return CameraStage::Body; }
    void Apply(CameraState& state) override;

    Vec3 trackedOffset;  ///< From the followed object, along the world's axes.
    float distance = 10;
    Vec3 damping;  ///< Seconds, along the camera's own axes.
};

/// Keeps the camera on a path.
class TrackedDolly final : public CameraStep {
public:
    static void Describe(Fields<TrackedDolly>& fields);
    CameraStage Stage() const override { return CameraStage::Body; }
    void Apply(CameraState& state) override;

    /// In waypoints: 1.5 is halfway from the second to the third.
    float PathPosition() const;
    /// Leaves the cart, if the camera was riding one.
    void SetPathPosition(float waypoint);

private:
    Ref<SmoothPath> _path;
    Ref<PathCart> _cart;
    float _pathPosition = 0;
    float _damping = 0;
    float _reached = 0;
};

/// Shifts the finished shot along the camera's own axes.
class CameraOffset final : public CameraStep {
public:
    static void Describe(Fields<CameraOffset>& fields);
    CameraStage Stage() const override { return CameraStage::Offset; }
    void Apply(CameraState& state) override;

    Vec3 offset;
};

/// Turns and zooms the finished shot.
class Recomposer final : public CameraStep {
public:
    static void Describe(Fields<Recomposer>& fields);
    CameraStage Stage() const override { return CameraStage::Recompose; }
    void Apply(CameraState& state) override;

    float tilt = 0;              ///< Degrees down.
    float pan = 0;               ///< Degrees to the right.
    float zoomScale = 1;         ///< Multiplies the field of view.
    float followAttachment = 1;  ///< Below 1 the framing follows ever more loosely, and at 0 not at all.
};

}  // namespace engine
