/*
 * Covers walls that give way and the pieces they leave. ChunkWellObstacle swaps a standing wall
 * for its collapsed form when a heavy enough runner comes, and tells her where to end up.
 * DestructionManager lets collisions and spin drain its health, then puts a chunk in the place of
 * each child that isn't loose already. Debris gives its object a burst of speed, and later shrinks
 * and destroys it.
 */
#include "runner/obstacles/rivals/breakable_walls.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/audio/audio_manager.h"
#include "player/contact/player_handler.h"

using namespace engine;

namespace {

constexpr const char* LOOSE_TAG = "Barrier";
constexpr const char* SMALL_TAG = "BarrierSmall";
constexpr float SHRINK_SECONDS = 0.3f;

// The result can be null, so those who use it check first.
Ref<Rigidbody> OtherBody(const Collision& collision) {
    return collision.other ? collision.other->AttachedBody() : nullptr;
}

/// The runner moves by position: any speed that a barrier gives her would only throw her off.
void SteadyRunner(const Ref<Rigidbody>& body) {
    if (body && body->Owner().Tag() == "Player") body->SetVelocity({});
}

}  // namespace

void ChunkWellObstacle::Describe(Fields<ChunkWellObstacle>& fields) {
    fields.Add("_endPoint", &ChunkWellObstacle::_endPoint)
        .Add("_breakMin", &ChunkWellObstacle::_breakMin)
        .Add("_punchWell", &ChunkWellObstacle::_punchWell)
        .Add("_collapse", &ChunkWellObstacle::_collapse);
}

InfoWall ChunkWellObstacle::Impact(PlayerHandler& player) {
    if (player.GetWeight() >= static_cast<float>(_breakMin)) {
        _punchWell->SetActive(false);
        if (_collapse) _collapse->SetActive(true);
    }
    // Asks the wall and not her weight: a light runner hears the bricks at a wall that is already
    // down, but not at one that still stands.
    if (!_punchWell->IsActive()) AudioManager::PlayOneShot("BRICKS", Owner().Position());
    return {.PositionEnd = _endPoint->Position(), .IsDamage = true};
}

void DestructionManager::Describe(Fields<DestructionManager>& fields) {
    fields.Add("replacer", &DestructionManager::replacer)
        .Add("replacerSmall", &DestructionManager::replacerSmall)
        .Add("health", &DestructionManager::health)
        .Add("impactMultiplier", &DestructionManager::impactMultiplier)
        .Add("twistMultiplier", &DestructionManager::twistMultiplier);
}

void DestructionManager::BeforeFirstFrame() {
    _chunkRB = Get<Rigidbody>();
}

void DestructionManager::CollisionEntered(const Collision& collision) {
    const Ref<Rigidbody> body = OtherBody(collision);
    SteadyRunner(body);
    // At a relative speed of 4, a multiplier of 1.5 and a mass of 2, this costs 12 health.
    // Fractions are cut off, so a touch worth 0.9 costs nothing. Health may fall below zero here;
    // PhysicsStep() acts on it.
    health -= TruncateToInt(glm::length(collision.relativeVelocity) * impactMultiplier * (body ? body->Mass() : 1));
}

// Steadies her again on parting, since she may have gained speed while they touched.
void DestructionManager::CollisionExited(const Collision& collision) {
    SteadyRunner(OtherBody(collision));
}

void DestructionManager::PhysicsStep() {
    // Rounding in each step makes slow spin free: with a multiplier of 0.05, 8 radians a second
    // comes to 0.4 and costs nothing, while 24 comes to 1.2 and costs 1.
    health -= RoundToInt(glm::length(_chunkRB->AngularVelocity()) * twistMultiplier);
    if (health <= 0) FallApart();
}

void DestructionManager::FallApart() {
    for (const Ref<Object>& piece : Owner().Children()) {
        if (piece->Tag() == LOOSE_TAG) continue;
        const Ref<Object>& pattern = piece->Tag() == SMALL_TAG ? replacerSmall : replacer;
        const Ref<Object> chunk = Instantiate(pattern, {{}, piece->Position(), Owner().Rotation()});
        chunk->SetTag(LOOSE_TAG);
        Rigidbody& body = *chunk->Get<Rigidbody>();
        // Taken at the piece's own position, so the chunks of a spinning barrier fly apart instead
        // of all moving alike.
        body.SetVelocity(_chunkRB->VelocityAt(piece->Position()));
        body.AddTorque(_chunkRB->AngularVelocity());
    }
    // At once, so that the chunks don't spend their first step inside it.
    Owner().SetActive(false);
    Owner().Destroy();
}

void Debris::Describe(Fields<Debris>& fields) {
    fields.Add("_kick", &Debris::_kick)
        .Add("_scatter", &Debris::_scatter)
        .Add("_spin", &Debris::_spin)
        .Add("_lifetime", &Debris::_lifetime);
}

void Debris::BeforeFirstFrame() {
    Rigidbody& body = *Get<Rigidbody>();
    // Adds to the velocity, which keeps any motion the body has already, such as what FallApart()
    // gives a chunk. The spin below is set outright.
    body.SetVelocity(body.Velocity() + _kick + Random().OnUnitSphere() * _scatter);
    body.SetAngularVelocity(Random().OnUnitSphere() * _spin);

    // Only the look shrinks: a collider of no size has no place in the simulation.
    for (const Ref<Object>& look : Owner().Children()) TweenScale(look, Vec3(0), SHRINK_SECONDS).WithDelay(_lifetime);
    // Timed to the end of the shrinking: with a _lifetime of 2, that starts at 2 seconds and the
    // object goes at 2.3.
    Owner().DestroyAfter(_lifetime + SHRINK_SECONDS);
}
