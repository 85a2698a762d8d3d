/*
 * Turns the obstacles in sight into advice for one frame of steering. Most skills compare her
 * weight or position with what Steering::Ahead returns and leave marks through Avoid or Seek,
 * which the planner later adds up into a path. Balance and ChangeRollers act only in their own
 * movement states and call Drag instead, which overrides all marks for that frame. Ground is
 * rebuilt from the colliders in sight whenever a skill needs to know where she can stand.
 */
#include "support/bot/obstacle_skills.h"

#include "foundation/startup/game_manager.h"
#include "player/states/beam_states.h"
#include "player/states/player_system.h"
#include "runner/obstacles/hazards/glass_floor.h"
#include "runner/obstacles/hazards/knock_back_obstacles.h"
#include "runner/obstacles/rides/fans.h"
#include "runner/obstacles/rides/jump_obstacles.h"
#include "runner/obstacles/rides/lane_zones.h"
#include "support/bot/steering.h"

using namespace engine;

namespace bot {
namespace {

// Far below the default cost of 1000, so she takes a knock rather than something deadly, or when
// more than 9 is to be gained.
constexpr float KNOCK_COST = 9;
/// For each metre without ground.
constexpr float DROP_COST = 50;
constexpr float HALF_LANE = 1.8f;
/// The lane is searched for ground in strips this wide.
constexpr float STRIP = 0.2f;
// Nine strips of 0.2 end at 1.8, which is HALF_LANE, so these three constants have to change
// together.
constexpr int STRIPS_EACH_SIDE = 9;
/// A fan pushes her on while the finger catches up, so in its wind she keeps this far from an edge.
constexpr float WIND_CLEARANCE = 0.5f;

constexpr float PIXELS_PER_DEGREE = 1.5f;
constexpr float FLICK_PIXELS = 40;
constexpr float FLICK_AHEAD = 2.5f;

int WeightOf(const Steering& steering) {
    return TruncateToInt(steering.Girl().GetWeight());
}

template <class State>
bool IsIn() {
    return ShimraManager::GameManager::Instance()->Get<PlayerSystem>()->IsIn<State>();
}

/// What she can stand on within sight, seen from above.
class Ground {
public:
    explicit Ground(const Steering& steering) {
        for (const Sighting<Collider>& each : steering.Ahead<Collider>()) {
            // A floor is a solid collider on a layer in her own mask. Only its outline from above
            // is kept, so floors at different heights look alike.
            const bool isFloor = steering.Girl().GetLayerMask().Contains(each.collider->Owner().GetLayer());
            if (!isFloor || each.collider->IsTrigger()) continue;
            _floors.push_back({{each.bounds.min.x, each.bounds.min.z}, {each.bounds.max.x, each.bounds.max.z}});
        }
    }

    bool IsAt(float x, float z) const {
        return std::ranges::any_of(_floors, [&](const Area& floor) { return floor.Contains({x, z}); });
    }
    // A single floor must hold both edges, and being a rectangle it then holds everything between
    // them. Two floors side by side don't pass, and are left to the strip search.
    bool SpansLane(float z) const {
        return std::ranges::any_of(_floors, [&](const Area& floor) {
            return floor.Contains({-HALF_LANE, z}) && floor.Contains({HALF_LANE, z});
        });
    }

private:
    std::vector<Area> _floors;
};

/// All that a spinner's arms can reach.
Bounds Sweep(const Sighting<KnockBackObstacle>& spinner) {
    // The current bounds show the arms only at their present angle, so half the box's own width is
    // taken in every direction. A width of 3 gives 1.5 each way from the centre.
    const float reach = spinner.collider.As<BoxCollider>()->Size().x / 2;
    return {spinner.bounds.Center() - reach, spinner.bounds.Center() + reach};
}

}  // namespace

void AvoidKnocks(Steering& steering) {
    for (const Sighting<KnockBackObstacle>& each : steering.Ahead<KnockBackObstacle>()) {
        if (WeightOf(steering) >= each.thing->BreakingMin()) continue;
        steering.Avoid(each.thing.As<SpinnerObstacle>() ? Sweep(each) : each.bounds, KNOCK_COST);
    }
}

void AvoidWeightLimits(Steering& steering) {
    for (const Sighting<StraightJump>& jump : steering.Ahead<StraightJump>()) {
        // The limits differ at equality: with both at 50, a weight of 50 may still use the jump
        // but must avoid the glass.
        if (WeightOf(steering) > jump.thing->BreakingMin()) steering.Avoid(jump.bounds);
    }
    for (const Sighting<FloorGlassObstacle>& glass : steering.Ahead<FloorGlassObstacle>()) {
        if (WeightOf(steering) >= glass.thing->MaxWeight()) steering.Avoid(glass.bounds);
    }
}

void KeepToGround(Steering& steering) {
    const Ground ground(steering);
    const auto fans = steering.Ahead<FanObstacle>();
    const auto isWindy = [&](float z) {
        return std::ranges::any_of(fans,
                                   [z](const auto& fan) { return fan.bounds.min.z <= z && z <= fan.bounds.max.z; });
    };
    // Each row of the plan is looked at from end to end, so that no turn is made before the ground is there.
    for (int row = 0; row < Steering::ROWS; ++row) {
        const float near = steering.Position().z + static_cast<float>(row) * Steering::ROW_LENGTH;
        const float far = near + Steering::ROW_LENGTH;
        // A row is half a metre long. With full floor at both of its ends there is nothing to
        // mark, which skips the strips on ordinary track.
        if (ground.SpansLane(near) && ground.SpansLane(far)) continue;
        const float clearance = isWindy(near) || isWindy(far) ? WIND_CLEARANCE : STRIP;
        const float middle = (near + far) / 2;
        for (int strip = -STRIPS_EACH_SIDE; strip <= STRIPS_EACH_SIDE; ++strip) {
            const float x = static_cast<float>(strip) * STRIP;
            // Ground is needed on both sides of the strip, not under its middle, which keeps her
            // off the very edge.
            const auto stands = [&](float z) { return ground.IsAt(x - clearance, z) && ground.IsAt(x + clearance, z); };
            if (stands(near) && stands(far)) continue;
            // Seek with a negative worth is used because Avoid would widen the box by its
            // clearance and spoil good strips next to a gap. The box has no length, so its whole
            // cost falls in one row.
            steering.Seek({{x - STRIP / 2, 0, middle}, {x + STRIP / 2, 0, middle}}, -DROP_COST);
        }
    }
}

void KeepBesideWall(Steering& steering) {
    for (Sighting<VerticalWallObstacle>& zone : steering.Ahead<VerticalWallObstacle>()) {
        // The zone keeps its length, but its width is replaced by x from -0.2 to 0.6.
        zone.bounds.min.x = -STRIP;
        zone.bounds.max.x = 3 * STRIP;
        steering.Seek(zone.bounds, DROP_COST);
    }
}

void Balance(Steering& steering) {
    // A lean of 10 degrees gives a drag of 15 pixels.
    if (IsIn<BeamMovement>()) steering.Drag(DeltaAngle(0, steering.Girl().RootPlayer().Euler().z) * PIXELS_PER_DEGREE);
}

void ChangeRollers(Steering& steering) {
    if (!IsIn<BeamRotateMovement>()) return;
    // Holds the finger still against the pull of any marks, unless a flick below replaces it.
    steering.Drag(0);
    const Ground ground(steering);
    const Vec3 here = steering.Position();
    if (ground.IsAt(here.x, here.z + FLICK_AHEAD)) return;
    for (const float side : {-1.0f, 1.0f}) {
        // A neighbouring roller must be there now and still be there 2.5 metres on, or the flick
        // would lead off an edge. If both sides qualify, the right one wins, as its Drag comes
        // last.
        const bool goesOn = ground.IsAt(here.x + side, here.z) && ground.IsAt(here.x + side, here.z + FLICK_AHEAD);
        if (goesOn) steering.Drag(side * FLICK_PIXELS);
    }
}

}  // namespace bot
