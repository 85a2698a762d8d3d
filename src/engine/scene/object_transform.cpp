/*
 * Computes world poses lazily from local ones. Setters change the local values and mark the branch
 * stale; the next reading of a world matrix or rotation refreshes the object and its stale
 * ancestors. World setters convert into the parent's space and go through the local setters.
 */
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Object::SetLocalPosition(Vec3 position) {
    if (position == _localPosition) return;
    // Told before the write, while the old position is still in place.
    if (_stepMotion >= 0 || Time::InPhysicsStep()) World::Current().Interpolation().BeforeMove(*this);
    _localPosition = position;
    MarkPoseStale();
}

void Object::SetLocalRotation(const Quat& rotation) {
    if (rotation == _localRotation) return;
    if (_stepMotion >= 0 || Time::InPhysicsStep()) World::Current().Interpolation().BeforeTurn(*this);
    _localRotation = rotation;
    MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkPoseStale();
}

Vec3 Object::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent && !_parent->_isSceneRoot ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
    // The conjugate undoes the parent's unit rotation; normalizing keeps rounding from building
    // up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Object::SetForward(Vec3 direction) {
    if (Normalized(direction) != Vec3{}) SetRotation(LookRotation(direction));
}

// Works down from the topmost ancestor, undoing position, rotation and scale in that order: at x 1
// with scale 2, unrotated, x 5 becomes (5 - 1) / 2 = 2.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] != 0 ? local[axis] / _localScale[axis] : 0;
    return local;
}

void Object::RefreshPose() const {
    _worldMatrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent && !_parent->_isSceneRoot) {
        // WorldMatrix refreshes the parent, so its `_worldRotation` can be read directly
        // afterwards.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _worldRotation;
    }
    _poseIsStale = false;
    ++_poseVersion;
}

// The early return relies on RefreshPose bringing the parent up to date before a child becomes
// fresh.
void Object::MarkPoseStale() {
    // Everything below a stale object is stale already.
    if (_poseIsStale) return;
    _poseIsStale = true;
    for (const auto& child : _children) child->MarkPoseStale();
}

}  // namespace engine
