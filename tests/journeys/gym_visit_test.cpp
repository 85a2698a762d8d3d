/*
 * Plays visits to the gym with a bot and checks what she sees, what is saved and how she gets out.
 * The tutorial's place is held in a saved step, so it survives leaving and entering again, and
 * most checks read it after an action. BuildTheFirstMachine carries a visit from the first step to
 * the point where the door opens, and tests that need a later step call it right after gym.Enter.
 * The quest pointer and the tutorial camera are read from the scene as it is at that moment, so
 * their checks must follow directly on the action that changes them.
 */
#include "foundation/events/game_events.h"
#include "gym/location/gym_exits.h"
#include "gym/staff/camera_tutorial_meta.h"
#include "gym/staff/player_meta_controller.h"
#include "gym/staff/reception.h"
#include "gym/staff/water_machine.h"
#include "gym/staff/window_quest_pointer.h"
#include "support/gym_test.h"
#include "support/journal_reader.h"

using namespace engine;
using bot::GymVisitor;

namespace {

class GymVisitJourney : public GymTest {
protected:
    static int TutorialStep() { return Saves::BuildTutorialNew.Value(); }
    static StateCameraTutorial Shot() { return Scenes::Find<CameraTutorialMeta>()->State(); }

    // With no target the name is empty, so a comparison fails with a readable message and no null
    // is dereferenced.
    static std::string PointedAt() {
        const Ref<Object> target = Scenes::Find<Window_QuestPointer>()->Target();
        return target ? target->Name() : "";
    }

    /// Through the steps of the first visit, to where she is asked to leave.
    void BuildTheFirstMachine() {
        // The order of steps is the rule here: area, first machine, door. An ASSERT that fails in
        // this helper ends only the helper, and the calling test goes on to its next line.
        ASSERT_TRUE(gym.WalkTo({0, 0, 0.5f}));
        EXPECT_EQ(TutorialStep(), GymStep::UNLOCK_AREA);
        EXPECT_EQ(PointedAt(), "CardioZone");
        ASSERT_TRUE(gym.Build("CardioZone"));
        EXPECT_EQ(PointedAt(), "Treadmill");
        // The spin bike stands in the area that has just been unlocked, yet offers no button until
        // the treadmill is built.
        ASSERT_TRUE(gym.WalkInto(*GymVisitor::Building("SpinBike")));
        EXPECT_FALSE(Shown("Screen/BuildButton")) << "the rest waits for the first machine";
        ASSERT_TRUE(gym.Build("Treadmill"));
        EXPECT_EQ(PointedAt(), "Door");
    }
};

TEST_F(GymVisitJourney, TheButtonOpensAfterSixLevels) {
    OpenLevelAfter(LEVELS_FOR_GYM - 1);
    RunFor(2);
    EXPECT_FALSE(bot.TapNamed("EnterGym"));
    RunFor(2);
    EXPECT_FALSE(GymVisitor::Avatar()) << "locked at five levels";
    // With five levels complete she is on level 6. The caption names level 7, the one she reaches
    // once the six needed are complete.
    EXPECT_EQ(Scenes::FindNamed("Gym")->Find("Caption")->Get<Text>()->GetText(), "Level 7");

    Launch();
    OpenLevelAfter(LEVELS_FOR_GYM);
    RunFor(1);
    EXPECT_TRUE(Scenes::FindNamed("Gym")->Find("Hand")->IsActive());
    ASSERT_TRUE(gym.Enter());
    EXPECT_FALSE(Girl().Owner().IsActive());
    EXPECT_EQ(Saves::DiamondCurrency.Value(), 30);
}

TEST_F(GymVisitJourney, APennilessNewPlayerIsLedThroughHerFirstVisitAndBackToTheRunner) {
    // Starting from zero dollars shows that the first visit asks for no money earned beforehand.
    Saves::DollarCurrency.SetValue(0);
    OpenLevelAfter(LEVELS_FOR_GYM);
    ASSERT_TRUE(gym.Enter());
    RunFor(3);
    EXPECT_TRUE(Shown("Screen/MoveHint"));
    // The same door that LeaveByDoor uses further down must do nothing until the first machine
    // stands.
    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<ExitMetaGame>()));
    RunFor(2);
    ASSERT_TRUE(GymVisitor::Avatar()) << "the door is shut for now";

    BuildTheFirstMachine();
    EXPECT_FALSE(Shown("Screen/MoveHint"));
    ASSERT_TRUE(gym.LeaveByDoor());
    EXPECT_EQ(TutorialStep(), GymStep::PLAY_RUNNER);
    EXPECT_TRUE(Serializer::IsFileExist("DataSsessionEnd"));
    EXPECT_FALSE(JournalReader().Peek("meta_exit").empty());

    RunFor(1);
    ASSERT_TRUE(bot.StartRun());
    EXPECT_TRUE(bot.PlayUntil([] { return GirlPosition().z > 10; }, 5));
}

TEST_F(GymVisitJourney, TheSecondVisitTeachesBottlesAndTheReception) {
    OpenLevelAfter(LEVELS_FOR_GYM);
    ASSERT_TRUE(gym.Enter());
    BuildTheFirstMachine();
    ASSERT_TRUE(gym.LeaveByDoor());
    // No run is played between the two visits: entering again is enough to move the step from
    // PLAY_RUNNER to FETCH_BOTTLES.
    ASSERT_TRUE(gym.Enter());
    EXPECT_EQ(TutorialStep(), GymStep::FETCH_BOTTLES);
    EXPECT_EQ(Shot(), StateCameraTutorial::Fridge);
    EXPECT_EQ(PointedAt(), "Fridge");

    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<Fridge>()));
    // Stopping at the first bottle catches the camera while it shows the water machine. Five
    // seconds later she holds four and the camera shot is over.
    ASSERT_TRUE(RunUntil([] { return GymVisitor::BottlesCarried() == 1; }));
    EXPECT_EQ(Shot(), StateCameraTutorial::WaterMachine);
    EXPECT_EQ(PointedAt(), "Cooler");
    RunFor(5);
    EXPECT_EQ(GymVisitor::BottlesCarried(), 4) << "all that she can carry";
    EXPECT_EQ(Shot(), StateCameraTutorial::None);

    // One delivery leads to DELIVER_AGAIN and the second to VISIT_RECEPTION. In the first round
    // she comes to the fridge with her four bottles already in hand.
    for (const int nextStep : {GymStep::DELIVER_AGAIN, GymStep::VISIT_RECEPTION}) {
        ASSERT_TRUE(gym.FetchBottles());
        ASSERT_TRUE(gym.DeliverBottles());
        EXPECT_EQ(TutorialStep(), nextStep);
        EXPECT_EQ(GymVisitor::BottlesCarried(), 0) << "what doesn't fit is thrown away";
    }

    EXPECT_TRUE(Shown("Room/Reception/Finger"));
    // Walking in and out again leaves the step as it was; it becomes DONE once the panel is closed
    // with its button.
    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<ReceptionInfo>()));
    ASSERT_TRUE(gym.WalkTo({4, 0, -5}));
    RunFor(3);
    EXPECT_EQ(TutorialStep(), GymStep::VISIT_RECEPTION) << "passing by is not enough";
    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<ReceptionInfo>()));
    ASSERT_TRUE(gym.Tap("CloseButton"));
    EXPECT_EQ(TutorialStep(), GymStep::DONE);
    EXPECT_FALSE(Shown("Room/Reception/Finger"));
}

TEST_F(GymVisitJourney, OnlyStandingStillInTheDoorLeaves) {
    EnterWith(3);
    int exits = 0;
    GameEvents::OnCloseMetaGame.Add([&] { ++exits; });
    const Vec3 door = Scenes::Find<ExitMetaGame>()->Owner().Position();
    // She paces between one unit right and one unit left of the door, crossing it each time
    // without a pause. The last pace is odd, so she ends at the left and the wait below happens
    // there.
    for (int pace = 0; pace < 10; ++pace) ASSERT_TRUE(gym.WalkTo(door + RIGHT * (pace % 2 == 0 ? 1.0f : -1.0f)));
    EXPECT_EQ(exits, 0);
    RunFor(5);
    // Exactly one, since staying in the door for the full five seconds must not close the gym
    // twice.
    EXPECT_EQ(exits, 1);
}

TEST_F(GymVisitJourney, TheBackButtonLeavesAtAnyStepAndTheGymCanBeEnteredAgain) {
    OpenLevelAfter(LEVELS_FOR_GYM);
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(gym.Enter());
        ASSERT_TRUE(gym.LeaveByButton());
        // Leaving before doing anything keeps the first step, however often it is repeated. After
        // the first machine the button counts like the door and moves on to PLAY_RUNNER.
        EXPECT_EQ(TutorialStep(), GymStep::WALK);
        EXPECT_TRUE(Girl().Owner().IsActive());
    }
    ASSERT_TRUE(gym.Enter());
    BuildTheFirstMachine();
    ASSERT_TRUE(gym.LeaveByButton());
    EXPECT_EQ(TutorialStep(), GymStep::PLAY_RUNNER);
}

TEST_F(GymVisitJourney, TheWallsKeepHerInAndALightTouchDoesNotWalk) {
    EnterWith(3);
    const Object& avatar = GymVisitor::Avatar()->Owner();
    const Vec3 start = avatar.Position();
    const Vec2 middle = Screen::Size() * 0.5f;
    Press(middle);
    // A drag of 35 from where the finger went down is too short to walk, while the 135 used below
    // is enough.
    DragTo(middle + Vec2(0, 35));
    RunFor(1);
    EXPECT_EQ(avatar.Position(), start);

    for (const Vec2 way : {Vec2(0, -1), Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0)}) {
        // The finger is not lifted between directions, so each drag is measured from the first
        // touch: for (1, 0) it goes to 135 right of the middle.
        DragTo(middle + way * 135.0f);
        RunFor(way.y < 0 ? 1.5 : 9);
        EXPECT_TRUE((Area{{-9, -10.2f}, {9, 25.5f}}.Contains({avatar.Position().x, avatar.Position().z})));
        EXPECT_NEAR(avatar.Position().y, 0, 0.01);
    }
}

TEST_F(GymVisitJourney, WhatSheCarriesStandsAboveHerHeadAllTheWayToTheCooler) {
    EnterWith(3);
    const Object& avatar = GymVisitor::Avatar()->Owner();
    // A part counts as carried only if its parents are active too, since hiding Carried alone must
    // hide its count and its label.
    const auto carried = [&](std::string_view path) {
        const Ref<Object> found = avatar.Find(path);
        return found && found->IsActiveInHierarchy() ? found : nullptr;
    };
    EXPECT_FALSE(carried("Carried")) << "nothing while her hands are empty";
    ASSERT_TRUE(gym.FetchBottles());
    const Vec3 fridge = Scenes::Find<Fridge>()->Get<Collider>()->WorldBounds().Center();
    const Vec3 cooler = Scenes::Find<WaterMachine>()->Get<Collider>()->WorldBounds().Center();
    // Halfway between the two, so that she is on her way with full hands. The factor (1, 0, 1)
    // drops the height of the colliders' centres and keeps the goal on the floor.
    ASSERT_TRUE(gym.WalkTo(glm::mix(fridge, cooler, 0.5f) * Vec3(1, 0, 1)));

    ASSERT_TRUE(carried("Carried/Count/Label"));
    EXPECT_EQ(carried("Carried/Count/Label")->Get<Text>()->GetText(), std::to_string(GymVisitor::BottlesCarried()));
    EXPECT_TRUE(carried("Carried/Max")) << "her hands are full";
    const Vec3 over = carried("Carried")->Position() - avatar.Position();
    EXPECT_NEAR(glm::length(Vec2(over.x, over.z)), 0, 0.01f);
    EXPECT_GT(over.y, 2) << "above her head";

    ASSERT_TRUE(gym.DeliverBottles());
    EXPECT_FALSE(carried("Carried/Count")) << "gone with the bottles";
}

}  // namespace
