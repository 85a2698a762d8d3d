/*
 * Turns fan zones into effects on the girl. A side fan puts a WindImpact on her, or joins the one
 * that is still enabled, and that component pushes her in each physics step until its count of
 * fans runs out. A floor fan pushes nothing itself: it switches off jump objects according to her
 * weight.
 */
#include "runner/obstacles/rides/fans.h"

#include "engine/physics/rigidbody.h"
#include "player/movement/fan_fx.h"

using namespace engine;

namespace {

/// A wind that has ended stays on her until the step is over, and she may reach the next fan in that step.
Ref<WindImpact> BlowingWind(const PlayerHandler& player) {
    for (const Ref<WindImpact>& wind : player.Owner().GetAll<WindImpact>()) {
        if (wind->IsEnabled()) return wind;
    }
    return nullptr;
}

}  // namespace

void WindImpact::Init(PlayerHandler& player, Vec3 direction) {
    _playerHandler = player;
    _fanFX = player.Get<FanFx>();
    // The z part is dropped, so the wind can't push her along the track.
    _directionFan = {direction.x, direction.y, 0};
    // The count lets zones overlap: entering a second fan before leaving the first makes it 2, so
    // the first exit only lowers it to 1 and the wind blows on.
    ++_countFan;
}

void WindImpact::OnStopFan() {
    if (--_countFan > 0) return;
    // BlowingWind() tests for this. Without it, a fan reached in the same step would join a wind
    // that is about to be removed.
    SetEnabled(false);
    RemoveComponent();
}

void WindImpact::PhysicsStep() {
    if (_fanFX->VibrationConfigFan) _fanFX->VibrationConfigFan->Vibrate();
    Rigidbody& body = _playerHandler->GetRigitbody();
    // Her x is measured along the wind: at x = 2, a wind towards +x reads 2 and one towards -x
    // reads -2, so one curve serves both sides.
    const float downwind = _directionFan.x >= 0 ? body.Position().x : -body.Position().x;
    const float speed = _fanFX->XSpeedAnimation.Evaluate(_playerHandler->GetWeight());
    body.MoveBy(_directionFan * (Time::STEP * speed * _fanFX->XSpeedPositionAnimation.Evaluate(downwind)));
}

void FanObstacle::Describe(Fields<FanObstacle>& fields) {
    fields.Add("_directoinFan", &FanObstacle::_directoinFan).Add("_isActive", &FanObstacle::_isActive);
}

void FanObstacle::GirlEntered(PlayerHandler& player) {
    if (std::exchange(_isActive, true)) return;
    const Ref<WindImpact> wind = BlowingWind(player);
    (wind ? wind : player.Owner().Add<WindImpact>())->Init(player, _directoinFan);
    player.OnFanActive(_directoinFan);
}

void FanObstacle::GirlLeft(PlayerHandler& player) {
    if (const Ref<WindImpact> wind = BlowingWind(player)) wind->OnStopFan();
}

void FanDownObstacle::Describe(Fields<FanDownObstacle>& fields) {
    fields.Add("_jumpHit", &FanDownObstacle::_jumpHit)
        .Add("_jumpTrampoline", &FanDownObstacle::_jumpTrampoline)
        .Add("_weighMintHit", &FanDownObstacle::_weighMintHit)
        .Add("_weightRun", &FanDownObstacle::_weightRun)
        .Add("_vibrateFan", &FanDownObstacle::_vibrateFan);
}

void FanDownObstacle::GirlEntered(PlayerHandler& player) {
    if (_vibrateFan) _vibrateFan->Vibrate();
    // With limits of 10 and 30, a weight of 5 leaves _jumpHit on, 20 leaves _jumpTrampoline on,
    // and 40 leaves neither. Exactly 10 or 30 still counts as lifted.
    const bool isBowledOver = player.GetWeight() < static_cast<float>(_weighMintHit);
    if (!isBowledOver) _jumpHit->SetActive(false);
    if (isBowledOver || player.GetWeight() > static_cast<float>(_weightRun)) _jumpTrampoline->SetActive(false);
}
