/*
 * Turns balance into needle angles, once a frame. One needle maps the player's roll onto its own
 * swing, and the other scales a collider's sideways offset. Each stays as it is until it has
 * something to follow.
 */
#include "screens/hud/balance_arrows.h"

#include "engine/physics/collider.h"
#include "foundation/settings/player_settings.h"
#include "foundation/utils/utils_class.h"
#include "player/contact/player_handler.h"

using namespace engine;
using Shimrea::Utils::UtilsClass;

namespace {

constexpr float FULL_TURN = 360;
constexpr float BEAM_SWING = 50;
constexpr float TROLLEY_SWING = 40;
constexpr float TROLLEY_REACH = 1.5f;

}  // namespace

void BeamLogic::Describe(Fields<BeamLogic>& fields) {
    fields.Add("_rootArrow", &BeamLogic::_rootArrow)
        .Add("_offsetArrow", &BeamLogic::_offsetArrow)
        .Add("_settings", &BeamLogic::_settings);
}

// A lean one way reads just above 0 and the other way just below 360, so each side has its own
// ramp. An offset of -9 makes the swing 59: with a fall angle of 40, a roll of 20 gives 29.5 and a
// roll of 340 gives 330.5.
float BeamLogic::ArrowAngle(float roll, float fallAngle, float offset) {
    const float swing = BEAM_SWING - offset;
    if (roll <= fallAngle) return UtilsClass::Remap(roll, 0, fallAngle, 0, swing);
    return UtilsClass::Remap(roll, FULL_TURN - fallAngle, FULL_TURN, FULL_TURN - swing, FULL_TURN);
}

void BeamLogic::StartArrow(Ref<PlayerHandler> player) {
    _playerHandler = std::move(player);
}

void BeamLogic::Enabled() {
    // She steps onto a second beam upright.
    if (_playerHandler) _playerHandler->RootPlayer().SetEuler({});
}

void BeamLogic::Update() {
    if (!_playerHandler) return;
    const Vec3 lean = _playerHandler->RootPlayer().Euler();
    _rootArrow->SetEuler({lean.x, lean.y, ArrowAngle(lean.z, _settings->AngleBeam(), _offsetArrow.z)});
}

void TrolleyPositionPanel::Describe(Fields<TrolleyPositionPanel>& fields) {
    fields.Add("_rootArrow", &TrolleyPositionPanel::_rootArrow)
        .Add("_offsetArrow", &TrolleyPositionPanel::_offsetArrow)
        .Add("_playerCollider", &TrolleyPositionPanel::_playerCollider);
}

void TrolleyPositionPanel::StartArrow(Ref<CapsuleCollider> collider) {
    _playerCollider = std::move(collider);
}

void TrolleyPositionPanel::Update() {
    // A centre 0.75 off gives 20 degrees and 1.5 gives 40; nothing here limits it beyond that.
    if (_playerCollider) _rootArrow->SetEuler({0, 0, _playerCollider->Center().x / TROLLEY_REACH * TROLLEY_SWING});
}
