/*
 * Fires animator triggers by name at a character and checks that the clip it plays changes, so
 * that a trigger without a working transition shows up. Character spawns the same model with the
 * controller under test. Within one controller the triggers go to the same animator in turn, each
 * starting from the state the last one left.
 */
#include <sstream>

#include "engine/animation/animator.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class CharacterAnimatorsTest : public EngineTest {
protected:
    Ref<Animator> Character(const std::string& controller) {
        const auto character = Spawn(fmt::format(
            "{{template: models/characters/Default, components: [Animator: {{controller: {}}}]}}", controller));
        // One step lets the animator settle in its first state, so that the clip read before the
        // first trigger is a real one.
        Step();
        return character->Get<Animator>();
    }
};

TEST_F(CharacterAnimatorsTest, EveryTriggerThatTheGameSetsChangesTheClip) {
    // The order of the words matters: each trigger must lead to another clip than the one before
    // it, and the first to another than the controller starts in. Strings that go on in the next
    // line need their closing space, or two names would run together.
    const std::pair<const char*, const char*> cues[] = {
        {"runner",
         "Run Idle RunTreadmill Sneak Jump HoleJump HoleGetStuck Fall StepFall TrampolineStart TrampolineGround "
         "TrampolineStop FallFan FallFrontJump FallFrontStandUp BeamWalk BeamFallLeft BeamFallRight Roll HitFall "
         "StandUp FallFront PunchinWall PunchAssLeft PunchAssRight Punch SlideChute_Begin SlideChute_End DroneMount "
         "DroneIdle DroneFly DroneDismount"},
        {"fighter_hip", "Punch PunchHappy Hit Win"},
        {"fighter_slap", "Shimra IdleSlap Punch PunchHappy Hit Win"},
        {"fighter_slap_enemy", "Punch Shimra PunchHappy Hit Win"},
        {"other", "TrySkin Idle Play ArmsWide Fly Sit Fall Open_Pose PunchLeft PunchRight HitLeft HitRight"},
        {"rival", "PunchLeft PunchRight HitLeft HitRight StrafeLeft StrafeRight Walk Punch Idle"},
        {"gym_avatar", "Run Idle_Bottle Run_Bottle Idle"},
        {"assistant", "Idle AssistantRun Idle_Bottle Assistant_RunBottle Assistant_IdlePlanshet"},
        {"guest",
         "Walk Idle Idle_v03 Seat_Sofa Sit_sofa_idle Idle_LittleBottle Walk_LittleBottle Idle_Error Idle_Bottle_Error "
         "Bike BarbellTrainer Boxing Dumbell Barbell ExerciseBike BarrelVertical Trampoline Treadmill PowerSimulator "
         "PowerSimulator_02 PowerSimulator_03 PowerSimulator_04 MonkeyBars"},
    };
    for (const auto& [controller, triggers] : cues) {
        const auto animator = Character(controller);
        std::istringstream words(triggers);
        for (std::string trigger; words >> trigger;) {
            const std::string before = animator->ClipName();
            animator->SetTrigger(trigger);
            Step(2);
            // Goes on after a failure, so one run names every trigger that does nothing.
            EXPECT_NE(animator->ClipName(), before) << controller << ": " << trigger;
        }
    }
}

TEST_F(CharacterAnimatorsTest, TheRunFollowsHerSizeAndTheFinishHasItsSprint) {
    const auto animator = Character("runner");
    int runId = 0;
    for (const char* clip : {"run_light", "run", "run_heavy"}) {
        // The number is set before the trigger, which picks the clip by it: 0 gives run_light, 1
        // run and 2 run_heavy. From the second round on she is already running, so the trigger
        // must also switch between runs.
        animator->SetInt("Run_id", runId++);
        animator->SetTrigger("Run");
        Step();
        EXPECT_EQ(animator->ClipName(), clip);
    }
    animator->SetTrigger("RunTreadmill");
    Step();
    EXPECT_EQ(animator->ClipName(), "Shimra_Running");
}

}  // namespace
