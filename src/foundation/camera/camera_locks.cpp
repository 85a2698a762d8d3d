/*
 * Overrides x and height in the camera state that the framing has produced, each step working from
 * its own flag and stored values.
 */
#include "foundation/camera/camera_locks.h"

#include "player/contact/player_handler.h"

using namespace engine;

namespace {
constexpr float HEIGHT_EASING = 10;
}

void LockCameraX::Describe(Fields<LockCameraX>& fields) {
    fields.Add("m_isFollowX", &LockCameraX::m_isFollowX).Add("m_isInit", &LockCameraX::m_isInit);
}

void LockCameraX::Apply(CameraState& state) {
    if (_player && !m_isFollowX) state.position.x = _player->Owner().Position().x;
    // A start position of nearly zero length counts as not set, so a jump to the origin never
    // happens. The jump replaces the whole position, including the x set above, and the flag stops
    // it from repeating.
    if (m_isInit || glm::length(_positionStart) < TINY_LENGTH) return;
    state.position = _positionStart;
    m_isInit = true;
}

void LockCameraY::Describe(Fields<LockCameraY>& fields) {
    fields.Add("m_YPosition", &LockCameraY::m_YPosition).Add("m_isFollowY", &LockCameraY::m_isFollowY);
}

void LockCameraY::Apply(CameraState& state) {
    // At a delta of 0.016 seconds this closes 16% of the gap. The stored height is what gets held
    // once the flag is set.
    if (!m_isFollowY) m_YPosition = Lerp(m_YPosition, state.position.y, state.delta * HEIGHT_EASING);
    state.position.y = m_YPosition;
}
