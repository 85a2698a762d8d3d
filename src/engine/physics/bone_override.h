#pragma once

#include "engine/physics/pose.h"

namespace engine::physics {

/// A bone that is posed again after each frame's animation. Where no clip rewrites it, what was written in the last
/// frame would pass for the animation and pile up; this takes it back.
class BoneOverride {
public:
    explicit BoneOverride(Object& bone) : _bone(&bone), _animated(Pose::LocalOf(bone)), _written(_animated) {}

    const Ref<Object>& Bone() const { return _bone; }

    /// Returns the bone to its animated pose.
    void Undo() {
        if (_bone->LocalPosition() == _written.position && _written.position != _animated.position) {
            _bone->SetLocalPosition(_animated.position);
        }
        if (_bone->LocalRotation() == _written.rotation && _written.rotation != _animated.rotation) {
            _bone->SetLocalRotation(_animated.rotation);
        }
        _animated = _written = Pose::LocalOf(*_bone);
    }

    /// Both in the world, after `Undo`.
    void SetPosition(Vec3 position) {
        _bone->SetPosition(position);
        _written.position = _bone->LocalPosition();
    }
    void SetRotation(Quat rotation) {
        _bone->SetRotation(rotation);
        _written.rotation = _bone->LocalRotation();
    }

private:
    Ref<Object> _bone;
    Pose _animated;
    Pose _written;
};

}  // namespace engine::physics
