#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

/// Gives the `Camera` of its object the shot of the virtual camera in charge, and blends when that changes.
///
/// Whatever else moves the object during a frame is added to that frame's shot alone: that is how code shakes it.
class CameraBrain final : public Component {
public:
    static void Describe(Fields<CameraBrain>& fields);
    static void DirectAll();

    /// The virtual camera being shown or blended to, if any.
    const Ref<VirtualCamera>& Live() const { return _live; }
    bool IsBlending() const { return _blendLeft > 0; }

private:
    void Enabled() override;
    void Disabled() override;

    void Direct();
    Ref<VirtualCamera> Choose() const;
    void SwitchTo(VirtualCamera& next);
    void Show(Vec3 shake);

    float _blend = 1;
    LayerMask _layers = LayerMask::All();

    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _leaving;  ///< Goes on filming during the blend; empty when that starts from a still.
    CameraShot _from;
    CameraShot _shot;
    Vec3 _placedAt;  ///< The local position that the object was last given.
    float _blendLength = 0;
    float _blendLeft = 0;
};

/// Virtual cameras, their steps, the brain, paths and carts.
void InstallCameras(Application& application);

}  // namespace engine
