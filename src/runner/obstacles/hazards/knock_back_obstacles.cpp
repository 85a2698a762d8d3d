/*
 * Decides whether an obstacle breaks or knocks the girl away. `Impact` compares her weight with
 * `_breakingMin`: enough weight goes to `GiveWay`, less starts the cool-down and calls the
 * subclass's `Knock`. An iron wall can also give way after enough knocks.
 */
#include "runner/obstacles/hazards/knock_back_obstacles.h"

#include "engine/render/particles.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/startup/game_assets.h"
#include "player/contact/player_handler.h"

using namespace engine;

namespace {

// An obstacle without `Wreckage` just disappears. The object is switched off, not destroyed.
void GiveWay(Object& obstacle) {
    if (const auto wreckage = obstacle.Get<Wreckage>()) wreckage->Scatter();
    obstacle.SetActive(false);
}

}  // namespace

void KnockBackObstacle::Describe(Fields<KnockBackObstacle>& fields) {
    fields.Add("_breakingMin", &KnockBackObstacle::_breakingMin)
        .Add("_punchDuration", &KnockBackObstacle::_punchDuration);
}

void KnockBackObstacle::Impact(int weight, PlayerHandler& player) {
    // Tested before the weight, so even a girl who is heavy enough is ignored just after a knock.
    // With the default duration, a knock at 10 shuts out impacts up to and including 11.
    if (IsCoolingDown()) return;
    if (weight >= _breakingMin) return GiveWay(Owner());
    _timdePunch = Time::Now();
    Knock(player);
}

// For an obstacle at z 10, a girl at 9 gets a blow from `FORWARD` and flies back. At 10 or beyond
// it comes from `BACK`.
void KnockBackObstacle::ThrowAway(PlayerHandler& player) const {
    // A punch names where the blow comes from: she is pushed the other way.
    player.PunchPlayer(player.Owner().Position().z >= Owner().Position().z ? BACK : FORWARD);
}

void ChesseHoleObstacle::Knock(PlayerHandler& player) {
    // The blow always comes from the front, so she is thrown back wherever she stands.
    player.PunchPlayer(FORWARD);
}

void SpinnerObstacle::Describe(Fields<SpinnerObstacle>& fields) {
    fields.Base<KnockBackObstacle>().Add("_vibroSPinnerPunch", &SpinnerObstacle::_vibroSPinnerPunch);
}

void SpinnerObstacle::Knock(PlayerHandler& player) {
    if (_vibroSPinnerPunch) _vibroSPinnerPunch->Vibrate();
    ThrowAway(player);
}

void WallIronObstacle::Describe(Fields<WallIronObstacle>& fields) {
    fields.Base<KnockBackObstacle>()
        .Add("_offsetFx", &WallIronObstacle::_offsetFx)
        .Add("_isDeactive", &WallIronObstacle::_isDeactive)
        .Add("_countBreak", &WallIronObstacle::_countBreak)
        .Add("_vibrationConfigPunch", &WallIronObstacle::_vibrationConfigPunch);
}

void WallIronObstacle::Knock(PlayerHandler& player) {
    if (_vibrationConfigPunch) _vibrationConfigPunch->Vibrate();
    ShowHit(player);
    ThrowAway(player);
    // A count of 3 breaks the wall at the third knock, and a count of 0 or 1 at the first. She is
    // thrown before this, while the wall is still active.
    if (--_countBreak <= 0 && _isDeactive) GiveWay(Owner());
}

void WallIronObstacle::ShowHit(const PlayerHandler& player) const {
    const Vec3 wall = Owner().Position();
    // The hit shows at her x but on the wall. With her at x 2, a wall at (0, 0, 10) and the
    // default offset, it appears at (2, 1.6, 9).
    const Vec3 at = Vec3{player.Owner().Position().x, wall.y, wall.z} + _offsetFx;
    const Ref<Particles> hit = Instantiate(GameAssets::Instance()->HitWall, {.position = at, .rotation = Quat{}});
    hit->Clear();
    hit->Restart();
}

void Wreckage::Describe(Fields<Wreckage>& fields) {
    fields.Add("effect", &Wreckage::effect).Add("sound", &Wreckage::sound);
}

void Wreckage::Scatter() const {
    Instantiate(effect, {.position = Owner().Position()});
    AudioManager::PlayOneShot(sound, Owner().Position());
}
