#pragma once

#include <optional>

#include "engine/engine.h"

namespace engine {

/// Where a camera stands and what it sees.
struct CameraShot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
};

/// A shot on its way through a virtual camera's steps.
struct CameraState : CameraShot {
    Ref<Object> follow;
    float delta = 0;
    bool isCut = false;  ///< There is no earlier shot to ease from.

    /// The share of a gap to close in this frame so that 1 % of it is left after `seconds`.
    float Damped(float seconds) const;
};

/// In order. The camera's object gets the pose reached after the aim, and starts from there in the next frame.
enum class CameraStage { Body, AfterBody, Aim, Offset, Recompose };

/// A component beside a `VirtualCamera` that works on its shot in every frame.
class CameraStep : public Component {
public:
    virtual CameraStage Stage() const = 0;
    virtual void Apply(CameraState& state) = 0;
};

/// A way of filming the scene. The brain shows the enabled one of the highest priority that was enabled last.
class VirtualCamera final : public Component {
public:
    static void Describe(Fields<VirtualCamera>& fields);
    /// In the order of enabling.
    static ActiveList<VirtualCamera>& All();

    const Ref<Object>& Follow() const { return _follow; }
    /// The camera jumps to its place behind the new target.
    void SetFollow(Ref<Object> target);

    /// This frame's shot, worked out at the first call. Only for the camera phase.
    const CameraShot& Film();

    Ref<Object> lookAt;    ///< Without one the camera keeps its object's rotation.
    Vec3 lookOffset;       ///< From `lookAt`, along the world's axes.
    float aimDamping = 0;  ///< Seconds.
    float fieldOfView = 60;
    int priority = 0;
    std::optional<float> blend;  ///< Seconds of the change to and from this camera, in place of the brain's.

private:
    void Enabled() override;
    void Disabled() override;

    void Run(CameraStage stage, CameraState& state) const;
    void Aim(CameraState& state) const;

    Ref<Object> _follow;
    CameraShot _shot;
    std::optional<std::int64_t> _filmedIn;
};

}  // namespace engine
