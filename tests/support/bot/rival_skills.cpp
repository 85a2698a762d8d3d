/*
 * Marks rivals on the track as places to avoid. Hip rivals are judged by whether they beat her at
 * this moment, and cost the default deadly amount. Boxers move across the lane, so their boxes are
 * shifted to where they will be when she arrives.
 */
#include "support/bot/rival_skills.h"

#include "engine/physics/rigidbody.h"
#include "foundation/settings/player_settings.h"
#include "foundation/startup/game_manager.h"
#include "runner/obstacles/commands/simple_transformers.h"
#include "runner/obstacles/rivals/girl_punch_obstacle.h"
#include "runner/obstacles/rivals/hip_rivals.h"
#include "support/bot/steering.h"

using namespace engine;

namespace bot {
namespace {

// Low enough that she takes a punch rather than something deadly.
constexpr float PUNCH_COST = 20;

/// Where across the lane a side-stepping boxer will be.
float BoxerXAfter(const SimpleTranslator& beat, float seconds) {
    const float along = beat.rigidbody->Owner().LocalPosition().x - beat.start.x;
    const float step = beat.rigidbody->Velocity().x * seconds;
    // The walk is folded back at both ends of the beat. On a beat from -1 to 1, a boxer 1.5 along
    // and moving at 1 would be at 2.5 after a second, which PingPong over 2 turns into 1.5.
    return beat.Owner().Position().x + beat.start.x + PingPong(std::abs(along + step), beat.end.x - beat.start.x);
}

}  // namespace

void AvoidStrongRivals(Steering& steering) {
    for (const auto& rival : steering.Ahead<HipRival>()) {
        if (rival.thing->Beats(steering.Girl())) steering.Avoid(rival.bounds);
    }
}

void DodgeBoxers(Steering& steering) {
    const float speed = ShimraManager::GameManager::Instance()->PlayerSettings()->SpeedForward();
    for (const auto& boxer : steering.Ahead<GirlPunchObstacle>()) {
        const auto beat = boxer.thing->GetInParents<SimpleTranslator>();
        // All the places that she passes while the runner is level with her.
        for (const float z : {boxer.bounds.min.z, boxer.bounds.max.z}) {
            // The time until she is level with this end of the box: 10 metres at speed 5 take 2
            // seconds. An end already behind her counts as now.
            const float seconds = std::max(z - steering.Position().z, 0.0f) / speed;
            const Vec3 shift = RIGHT * (BoxerXAfter(*beat, seconds) - boxer.bounds.Center().x);
            steering.Avoid({boxer.bounds.min + shift, boxer.bounds.max + shift}, PUNCH_COST);
        }
    }
}

}  // namespace bot
