/*
 * Builds the default skill lists that a bot starts with, one for steering a run and one for
 * getting through screens. Each call returns a new list, so changing one bot's skills leaves the
 * others alone.
 */
#include "support/bot/skills.h"

#include "support/bot/basic_skills.h"
#include "support/bot/battle_skills.h"
#include "support/bot/finish_skills.h"
#include "support/bot/obstacle_skills.h"
#include "support/bot/result_skills.h"
#include "support/bot/rival_skills.h"

namespace bot {

std::vector<SteeringSkill> AllSteeringSkills() {
    std::vector<SteeringSkill> skills;
    skills.emplace_back(ChoosePickups);
    // Marks add up in any order, but of several Drag calls in a frame the last one counts.
    skills.insert(skills.end(), {AvoidKnocks, AvoidWeightLimits, KeepToGround, KeepBesideWall, Balance, ChangeRollers});
    skills.emplace_back(AvoidStrongRivals);
    skills.emplace_back(DodgeBoxers);
    return skills;
}

std::vector<ScreenSkill> AllScreenSkills() {
    std::vector<ScreenSkill> skills;
    // The bot stops at the first skill that acts, so services are answered before anything else.
    skills.emplace_back(AnswerServices);
    skills.emplace_back(StopFinishGauge);
    skills.emplace_back(LeaveResultScreen);
    skills.push_back(TimeGauge(Form::Best));
    skills.push_back(TimeAim(Form::Best));
    skills.push_back(StopWheelOn(5));
    return skills;
}

}  // namespace bot
