/*
 * Turns a direction and two speeds into the girl's displacement for one physics step. In the
 * ordinary runs the drag supplies the sideways part and the direction, laid along the ground, the
 * forward part; the slope then decides on a boost uphill or a set drop downhill. The finish, beam
 * and point moves work out their sideways part without the drag, and the exact move goes straight
 * to a position.
 */
#include "player/movement/movement_strategies.h"

#include "engine/physics/rigidbody.h"
#include "player/contact/player_handler.h"
#include "player/input/touch_input.h"
#include "player/movement/surface_slider.h"

using namespace engine;
using Shimrea::PlayerSettings;

namespace {
/// Ground that rises or falls by less than this is flat for the run.
constexpr float FLAT_SLOPE = 0.01f;
// The push to the middle has the same strength at any distance, so without this band she would
// swing back and forth across it.
constexpr float LANE_MIDDLE_TOLERANCE = 0.05f;
}  // namespace

// Steering is halved where the finger went down and grows to full at the edge of the zone: with a
// zone of 100 pixels, a drag of 0 gives 0.5, 50 to either side 0.75, and 100 or more 1. A zone of
// 0 would divide by zero.
float DragFactor(float dragSinceTouch, float softZone) {
    if (softZone == 0) return 1;
    const float across = (dragSinceTouch + softZone) / (2 * softZone);
    if (across < 0 || across > 1) return 1;
    return across < 0.5f ? 1 - across : across;
}

float SteeringOffset(const TouchInput& touchInput, const PlayerSettings& settings, float speedSide) {
    const float factor = DragFactor(touchInput.GetStartMouseDelta().x, settings.ScreenWidth() * Screen::WIDTH);
    return touchInput.GetDelta().x * factor * Time::STEP * speedSide;
}

Vec3 GirlMovement::AlongGround(Vec3 direction) const {
    return _player->GetSurfaceSlider().Project(Normalized(direction));
}

void GirlMovement::Displace(Vec3 offset) {
    _currentOffset = offset;
    _player->GetRigitbody().MoveBy(offset);
}

MovePhysics::MovePhysics(Ref<PlayerHandler> player, Ref<TouchInput> touchInput, Ref<PlayerSettings> playerSettings)
    : GirlMovement(std::move(player)), _touchInput(std::move(touchInput)), _playerSettings(std::move(playerSettings)) {}

void MovePhysics::Movement(Vec3 direction, float speedForward, float speedSide) {
    _direction = direction;
    // This call also sets the forward multiplier and may read the stored direction, so it stays
    // between the two.
    const Vec3 along = ModifierDirection(AlongGround(direction));
    // Ground that rises adds no height here. The drop is a distance for the whole step, with no
    // speed or step time in it.
    Displace({SteeringOffset(*_touchInput, *_playerSettings, speedSide), std::min(along.y, 0.0f),
              along.z * _multiplayForward * speedForward * Time::STEP});
}

Vec3 MovePhysics::ModifierDirection(Vec3 directionAlongSurface) {
    const float rise = directionAlongSurface.y;
    return FollowSlope(directionAlongSurface, rise < -FLAT_SLOPE, rise >= FLAT_SLOPE);
}

Vec3 MovePhysics::FollowSlope(Vec3 directionAlongSurface, bool isDownhill, bool isUphill) {
    // Set afresh in every call, so the boost ends with the slope.
    _multiplayForward = isUphill ? _playerSettings->MultiplayForward() : 1;
    if (isDownhill) directionAlongSurface.y = _playerSettings->SpeedForwardDown();
    return directionAlongSurface;
}

Vec3 MoveTreadmill::ModifierDirection(Vec3 directionAlongSurface) {
    Vec3 modified = MovePhysics::ModifierDirection(directionAlongSurface);
    if (_direction == Vec3{}) modified.z = _playerSettings->SpeedForwardTreadmillDown();
    return modified;
}

// Has no flat band: the slightest slope counts, and only a rise of exactly 0 is level.
Vec3 MoveDrone::ModifierDirection(Vec3 directionAlongSurface) {
    const float rise = directionAlongSurface.y;
    return FollowSlope(directionAlongSurface, rise < 0, 0 < rise);
}

void MoveFinish::Movement(Vec3 direction, float speedForward, float /*speedSide*/) {
    const float x = _player->GetRigitbody().Position().x;
    const float toMiddle = std::abs(x) <= LANE_MIDDLE_TOLERANCE ? 0 : AlongGround(x > 0 ? LEFT : RIGHT).x;
    const Vec3 along = AlongGround(direction);
    // The minimum keeps a positive setting from lifting her.
    const float drop = along.y < 0 ? std::min(_playerSettings->SpeedForwardDown(), 0.0f) : 0;
    const float boost = along.y > 0 ? _playerSettings->MultiplayForward() : 1;
    Displace({toMiddle * _playerSettings->SpeedSide() * Time::STEP, drop, along.z * boost * speedForward * Time::STEP});
}

void MoveBeam::Movement(Vec3 direction, float speedForward, float speedSide) {
    Rigidbody& body = _player->GetRigitbody();
    // The line to the beam is normalized first, so its angle sets the pull and not its length: on
    // level ground, 3 aside and 4 ahead give 0.6.
    const float toBeam = AlongGround(_beamStart - body.Position()).x;
    Displace({toBeam * Time::STEP * speedSide, 0, AlongGround(direction).z * speedForward * Time::STEP});
    body.SetVelocity({});
}

void MovePoint::Movement(Vec3 direction, float speedForward, float speedSide) {
    const Vec3 along = AlongGround(direction);
    Displace({along.x * Time::STEP * speedSide, 0, along.z * Time::STEP * speedForward});
}

// Takes a place in the world instead of a direction, and leaves the stored offset as it was.
void MoveExact::Movement(Vec3 position, float /*speedForward*/, float /*speedSide*/) {
    _player->GetRigitbody().MovePosition(position);
}
