/*
 * Drowns the girl once per visit and clears away wall chunks that touch the water. The first
 * `Impact` plays the effects and sets `_isDeath`, which holds back further ones until
 * `Deactivation` clears it.
 */
#include "runner/obstacles/hazards/deadly_obstacle.h"

#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"
#include "player/contact/player_handler.h"
#include "player/skins/character_rig_bones_reference.h"
#include "player/states/beam_fall.h"

using namespace engine;

namespace {
/// A girl who spins off a beam has her hips this much lower than her splash.
constexpr float SPINNING_SPLASH_LIFT = 1.5f;
}  // namespace

void DeadlyObstacle::Describe(Fields<DeadlyObstacle>& fields) {
    fields.Add("_vibrationConfig", &DeadlyObstacle::_vibrationConfig).Add("splashFX", &DeadlyObstacle::splashFX);
}

void DeadlyObstacle::Impact(int /*weight*/, PlayerHandler& player) {
    if (_isDeath) return;
    // The sound is part of the splash, so water without a `splashFX` is silent too.
    if (splashFX) Splash(player);
    if (_vibrationConfig) _vibrationConfig->Vibrate();
    _isDeath = true;
}

void DeadlyObstacle::Splash(const PlayerHandler& player) const {
    const Vec3 hips = player.RigBones().GetBoneTransform(CharacterBone::Hips)->Position();
    AudioManager::PlayOneShot("WATER", hips);
    // With her hips at a height of -1, a spinning girl's splash appears at 0.5.
    splashFX->Owner().SetPosition(player.BeamFall().IsRotate() ? hips + UP * SPINNING_SPLASH_LIFT : hips);
    splashFX->Play();
}

void DeadlyObstacle::CollisionEntered(const Collision& collision) {
    if (collision.other && collision.other->Owner().Tag() == "Barrier") collision.other->Owner().Destroy();
}
