/*
 * Cracks a glass floor around the girl and shatters it under a heavy one. `FloorGlassObstacle`
 * takes the contact and hands her weight and object to its `Glass`, which does the rest in
 * `Update` for as long as `player` is set. The weight gives a fracture level, which sets how far
 * and how steeply the shards tilt, or starts a widening hole. The floor's collider is switched off
 * by a limit of its own, `_maxWeight`, separate from the level that shatters the glass.
 */
#include "runner/obstacles/hazards/glass_floor.h"

#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"
#include "player/contact/player_handler.h"

using namespace engine;

namespace {

constexpr const char* CREAK_SOUND = "GLASS";

/// The cracks centre this far ahead of her.
constexpr float CRACK_LEAD = 1;
constexpr float FIRST_CRACK_RADIUS = 6;
constexpr float DEGREES_PER_LEVEL = 2;
/// The hole widens at this speed for each piece that the floor has.
constexpr float HOLE_SPREAD = 0.2f;
constexpr float SHARD_GRAVITY = 12.8f;
constexpr float SHARD_SPIN = 10;

Vec3 RandomInCube() {
    return {Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f)};
}

}  // namespace

// For thresholds 10, 20 and 30, a weight of 25 reaches two and gives level 1. A weight equal to a
// threshold reaches it.
int FractureLevel(std::span<const int> thresholds, int weight) {
    return static_cast<int>(std::ranges::count_if(thresholds, [&](int threshold) { return weight >= threshold; })) - 1;
}

void Glass::Describe(Fields<Glass>& fields) {
    fields.Add("_weightRange", &Glass::_weightRange)
        .Add("_isDestroyed", &Glass::_isDestroyed)
        .Add("maxRad", &Glass::maxRad)
        .Add("_maxBreak", &Glass::_maxBreak)
        .Add("_timeDuration", &Glass::_timeDuration);
}

void Glass::BeforeFirstFrame() {
    Owner().Walk(Inactive::Skip, [this](Object& each) {
        // Shards always tip backwards as they fall.
        if (each.Name() == "piece") pieses.push_back({each, RandomInCube(), (RandomInCube() + LEFT) * SHARD_SPIN});
        return true;
    });
}

void Glass::Update() {
    if (player) {
        BearGirl();
        // Comes after `BearGirl`, which works out the fracture level that the first cracks depend
        // on.
        if (!std::exchange(isBrocken, true)) MakeFirstCracks();
    } else if (_isBreaking && Time::Now() - _time < _timeDuration) {
        // Once she has left, every piece falls, even those that the hole had not reached.
        std::ranges::for_each(pieses, Fall);
    }
}

void Glass::BearGirl() {
    fractureMagnitude = FractureLevel(_weightRange, weightPlayer);
    // Once begun, the shattering goes on even if her weight drops. To reach the default level of
    // 5, `_weightRange` needs at least six thresholds.
    _isBreaking = _isDestroyed && (_isBreaking || fractureMagnitude == _maxBreak);
    if (_isBreaking) _time = Time::Now();

    for (Piece& piece : pieses) {
        if (_isBreaking) {
            // This runs once per piece, so with 50 pieces and a step of 0.02 seconds a frame
            // widens the hole by 0.2.
            radFall += Time::STEP * HOLE_SPREAD;
            if (radFall > DistanceToGirl(piece)) Fall(piece);
        } else {
            Crack(piece);
        }
    }
}

void Glass::Crack(Piece& piece) const {
    const float distance = DistanceToGirl(piece);
    const auto fracture = static_cast<float>(fractureMagnitude);
    // The cracks reach `maxRad * fracture / _maxBreak`: 2.4 for level 3 with the defaults. At
    // levels 0 and -1 no piece passes.
    if (distance * static_cast<float>(_maxBreak) >= maxRad * fracture) return;
    // At a distance of 1, level 3 gives 0.75 * 2 * 3 = 4.5. The maximum keeps a piece from
    // straightening when she walks away.
    piece.level = std::max(piece.level, Clamp01(1 - distance / maxRad) * DEGREES_PER_LEVEL * fracture);
    piece.object->SetLocalEuler(Vec3{piece.randPiesesRot.x, 1, piece.randPiesesRot.z} * piece.level);
}

void Glass::MakeFirstCracks() {
    for (const Piece& piece : pieses) {
        const float nearness = Clamp01(1 - DistanceToGirl(piece) / FIRST_CRACK_RADIUS);
        const float tilt = nearness * DEGREES_PER_LEVEL * static_cast<float>(fractureMagnitude);
        piece.object->SetLocalEuler(piece.randPiesesRot * tilt);
    }
}

void Glass::Fall(Piece& piece) {
    piece.speed += Time::STEP * SHARD_GRAVITY;
    const float drop = piece.speed * Time::Delta();
    piece.object->SetPosition(piece.object->Position() + DOWN * drop);
    // The turn follows the distance dropped, so a shard spins faster as it gains speed.
    piece.object->Rotate(piece.velocityAngular * drop);
}

// Needs `player` to be set. Height is ignored, so a shard that has dropped keeps its distance and
// goes on falling.
float Glass::DistanceToGirl(const Piece& piece) const {
    const Vec3 apart = player->Position() + FORWARD * CRACK_LEAD - piece.object->Position();
    return std::hypot(apart.x, apart.z);
}

void FloorGlassObstacle::Describe(Fields<FloorGlassObstacle>& fields) {
    fields.Add("_glass", &FloorGlassObstacle::_glass)
        .Add("_colliderFloor", &FloorGlassObstacle::_colliderFloor)
        .Add("_maxWeight", &FloorGlassObstacle::_maxWeight);
}

void FloorGlassObstacle::Impact(int weight, PlayerHandler& player) {
    AudioManager::PlayLooped(CREAK_SOUND);
    _glass->weightPlayer = weight;
    _glass->player = player.Owner();
    if (weight >= _maxWeight) _colliderFloor->SetEnabled(false);
    _isCreaking = true;
}

void FloorGlassObstacle::Deactivation() {
    // The sound is stopped by name, so a floor that is not creaking must leave it alone: it may
    // belong to another floor.
    if (std::exchange(_isCreaking, false)) AudioManager::StopLooped(CREAK_SOUND);
    _glass->player = nullptr;
}
