/*
 * Buys buildings the way a player does and checks what this does to the balances, the build button
 * and the saved location. A test sets up balances or saves, enters the gym and walks the avatar
 * onto a building, which brings up the button when that building can be had. Dollars, hard
 * currency or rewarded videos then pay for it. Relaunches show what was really stored, and the
 * wall clock is moved by hand where the price depends on the time passed.
 */
#include <filesystem>

#include "engine/storage/data_folder.h"
#include "gym/location/location_component.h"
#include "gym/location/location_events.h"
#include "platform/desktop/desktop_mediation.h"
#include "platform/services.h"
#include "support/gym_test.h"
#include "support/read_only_folder.h"

using namespace engine;
using bot::GymVisitor;

namespace {

class GymBuildingJourney : public GymTest {
protected:
    static bool IsOnOffer() { return static_cast<bool>(Shown("Screen/BuildButton")); }

    // A failed ASSERT returns from this helper alone, so the calling test still runs its next
    // checks with the avatar in the wrong place.
    void StepOn(std::string_view building) {
        ASSERT_TRUE(gym.WalkInto(*GymVisitor::Building(building)));
        RunFor(0.1);
    }

    /// The count on the button before each of the videos that it took.
    std::string BuildForVideos(std::string_view machine) {
        std::string counts;
        StepOn(machine);
        while (!GymVisitor::Building(machine)->IsBuilt()) {
            // Emptied in each round, so that dollars cannot pay and the button keeps asking for
            // videos.
            Saves::DollarCurrency.SetValue(0);
            // Read before the tap, so a machine that takes two videos yields "0/2 1/2 ", with a
            // space after each count.
            counts += TextAt("Screen/BuildButton/Count") + " ";
            // A button that cannot be tapped would otherwise loop forever, as the machine stays
            // unbuilt.
            if (!gym.Tap("BuildButton")) break;
            RunFor(1);
        }
        return counts;
    }
};

TEST_F(GymBuildingJourney, EverythingCanBeBoughtAndIsThereAfterARelaunch) {
    Saves::DollarCurrency.SetValue(50000);
    // Exactly what all the purchases take together: the balance has to end at 0.
    Saves::HardCurrency.SetValue(18);
    EnterWith(3);
    int unlocks = 0;
    LocationEvents::OnUnlockMiniGame.Add([&] { ++unlocks; });

    // Starts at 1 for the machine that stands there on entry, which the loop skips as already
    // built. The mini-game tutorial therefore unlocks with the sixth machine bought here, the
    // seventh in all.
    int machines = 1;
    for (const LocationLevel& tier : Assets::Load<Location>("location")->Levels()) {
        for (const EntityData& entity : tier.EntityData()) {
            if (GymVisitor::Building(entity.Name())->IsBuilt()) continue;
            StepOn(entity.Name());
            const int balance = BalanceOf(entity.TypeCurrency()).Value();
            ASSERT_TRUE(bot.TapNamed("BuildButton")) << entity.Name();
            EXPECT_EQ(BalanceOf(entity.TypeCurrency()).Value(), balance - entity.Cost());
            EXPECT_FALSE(IsOnOffer()) << entity.Name();
            machines += entity.IsZone() ? 0 : 1;
            EXPECT_EQ(Saves::BuildTutorialMiniGame.Value() > BattleStep::LOCKED, machines >= 7) << entity.Name();
            // Holds even right after the last purchase; completion is recorded during the two
            // seconds that run after the loop.
            EXPECT_EQ(Saves::LocationBuildComplete.Value(), 0);
        }
    }
    RunFor(2);
    EXPECT_EQ(Saves::LocationBuildComplete.Value(), 1);
    EXPECT_EQ(Saves::HardCurrency.Value(), 0);
    EXPECT_EQ(unlocks, 1);

    RelaunchAndEnter();
    for (const auto& building : Scenes::Find<LocationComponent>()->BuildingComponents()) {
        EXPECT_TRUE(building->IsBuilt() && building->Owner().IsActiveInHierarchy()) << building->Owner().Name();
    }
}

TEST_F(GymBuildingJourney, AZoneNeedsItsLevelItsHammersAndTheZoneBeforeIt) {
    // One hammer short: another test in this file buys the same zone with 4.
    Saves::HardCurrency.SetValue(3);
    EnterWith(3, 12);
    EXPECT_EQ(TextAt("Zones/PlayZone/**/Level"), "LVL 16");
    StepOn("WeightsZone");
    EXPECT_FALSE(IsOnOffer()) << "no videos for a zone";

    Saves::HardCurrency.SetValue(100);
    // Hammers are plentiful now, so what holds this zone back is the unbuilt WeightsZone.
    StepOn("StrengthZone");
    EXPECT_FALSE(IsOnOffer());
    ASSERT_TRUE(gym.Build("WeightsZone"));
    StepOn("StrengthZone");
    EXPECT_TRUE(IsOnOffer());
    ASSERT_TRUE(gym.WalkTo({0, 0, 14}));
    EXPECT_FALSE(IsOnOffer());

    ASSERT_TRUE(gym.Build("StrengthZone"));
    // Both earlier zones stand, yet the level 16 on this zone's sign has not been reached.
    StepOn("PlayZone");
    EXPECT_FALSE(IsOnOffer());
}

TEST_F(GymBuildingJourney, StandingOnAZonesSignOffersItAndAStepShortDoesNot) {
    Saves::HardCurrency.SetValue(100);
    EnterWith(3);
    for (const std::string_view zone : {"WeightsZone", "StrengthZone", "PlayZone"}) {
        // The factor (1, 0, 1) drops the sign's height and leaves a point on the floor to walk to.
        const Vec3 sign = GymVisitor::Building(zone)->Owner().Find("ForSale/Sign")->Position() * Vec3(1, 0, 1);
        // The tight 0.05 matters, because the two spots compared lie close together.
        ASSERT_TRUE(gym.WalkTo(sign + BACK, 0.05f));
        RunFor(0.3);
        EXPECT_FALSE(IsOnOffer()) << zone;
        ASSERT_TRUE(gym.WalkTo(sign, 0.05f));
        RunFor(0.3);
        EXPECT_TRUE(IsOnOffer()) << zone;
        // The next zone in the list is not offered until this one is built.
        ASSERT_TRUE(gym.Build(zone));
    }
}

TEST_F(GymBuildingJourney, MachinesCostMoreAndMoreVideosUntilADayHasPassed) {
    Saves::DollarCurrency.SetValue(0);
    Saves::HardCurrency.SetValue(4);
    EnterWith(3);
    ASSERT_TRUE(gym.Build("WeightsZone"));
    EXPECT_EQ(BuildForVideos("Dumbbells"), "0/1 ");
    EXPECT_EQ(BuildForVideos("SquatRack"), "0/1 ");
    EXPECT_EQ(BuildForVideos("SitUpBench"), "0/2 1/2 ");

    // After 23 hours the fourth machine still costs three videos, and the count has survived the
    // relaunch. One more hour brings the price back to one video, although BenchPress was built
    // just an hour before, so the day does not start anew with each machine.
    clock.ShiftWall(23 * 3600);
    RelaunchAndEnter();
    EXPECT_EQ(BuildForVideos("BenchPress"), "0/3 1/3 2/3 ");
    clock.ShiftWall(3600);
    RelaunchAndEnter();
    EXPECT_EQ(BuildForVideos("Rower"), "0/1 ");
}

TEST_F(GymBuildingJourney, ASkippedVideoBuildsNothingAndTheOfferFollowsTheBalance) {
    // One dollar below the price of 150, so the button asks for a video.
    Saves::DollarCurrency.SetValue(149);
    EnterWith(3);
    platform::Get<platform::DesktopMediation>().outcomes[platform::AdFormat::Rewarded] = platform::AdOutcome::Skipped;
    StepOn("SpinBike");
    ASSERT_TRUE(gym.Tap("BuildButton"));
    RunFor(2);
    EXPECT_EQ(TextAt("Screen/BuildButton/Count"), "0/1");

    Saves::DollarCurrency.SetValue(150);
    // No frame has run since the balance changed: the button has to follow it at once.
    EXPECT_EQ(TextAt("Screen/BuildButton/Price"), "Build   150");
    ASSERT_TRUE(gym.Build("SpinBike"));
    EXPECT_EQ(Saves::DollarCurrency.Value(), 0);
    ASSERT_TRUE(gym.WalkTo(GymVisitor::Building("Treadmill")->Owner().Position(), 1.2f)) << "up to the machine";
    EXPECT_LT(Saves::DollarCurrency.Value(), 100) << "the tutorial's machine tops up only until it is built";
}

// The gym finds its buildings by name, and hides replaced ones by a part of their name.
TEST_F(GymBuildingJourney, BothLocationsNameTheirBuildingsUnmistakably) {
    EnterWith(1);
    const auto& buildings = Scenes::Find<LocationComponent>()->BuildingComponents();
    const auto named = [&](std::string_view part) {
        // Counts names that contain the part, not just equal ones. A building called "Bench" would
        // match both "SitUpBench" and "BenchPress", give 2 and fail.
        return std::ranges::count_if(
            buildings, [&](const auto& building) { return building->Owner().Name().find(part) != std::string::npos; });
    };
    for (const char* asset : {"location", "location_expensive"}) {
        const auto& tiers = Assets::Load<Location>(asset)->Levels();
        for (int number = 0; number < std::ssize(tiers); ++number) {
            EXPECT_EQ(tiers[number].Level(), number) << asset << ": tiers are numbered from 0, in order";
            for (const EntityData& entity : tiers[number].EntityData()) {
                EXPECT_EQ(named(entity.Name()), 1) << asset << ": " << entity.Name();
                for (const Entity& part : entity.Entities()) EXPECT_EQ(named(part.Name()), 1) << part.Name();
            }
        }
    }
    const auto tutorial = [&](bool isZone) {
        return std::ranges::count_if(buildings, [&](const auto& building) {
            return building->IsTutorialBuild() && building->IsZone() == isZone;
        });
    };
    EXPECT_EQ(tutorial(true), 1);
    EXPECT_EQ(tutorial(false), 1);
}

// A kill after the price is taken and before the location's file is written: a folder where no file can be made
// stands in for it. The preferences, already open, are still written.
TEST_F(GymBuildingJourney, AMachinePaidForButNotYetSavedIsBuiltAtTheNextVisit) {
    Saves::DollarCurrency.SetValue(500);
    EnterWith(3);
    {
        // Lives until the end of this block, so the folder can be written again before the
        // relaunch.
        const ReadOnlyFolder readOnly(DataFolder::Path());
        ASSERT_TRUE(gym.Build("SpinBike"));
        EXPECT_EQ(Saves::DollarCurrency.Value(), 350);
        EXPECT_EQ(Serializer::Load<LocationSaveData>("Location_02")->Data.size(), 3) << "the file was not written";
    }

    RelaunchAndEnter();
    EXPECT_TRUE(GymVisitor::Building("SpinBike")->IsBuilt());
    EXPECT_EQ(Saves::DollarCurrency.Value(), 350) << "paid once";
    EXPECT_TRUE(Serializer::Load<LocationSaveData>("Location_02")->Contains(1, 2));
    EXPECT_EQ(Saves::LocationBuildPaid.Value(), "");
    // A second visit must find nothing left to add, or the machine would be in the save twice.
    RelaunchAndEnter();
    EXPECT_EQ(Serializer::Load<LocationSaveData>("Location_02")->Data.size(), 4) << "added once";
}

TEST_F(GymBuildingJourney, WhatTheLocationNoLongerHasIsSkippedInTheSave) {
    Saves::BuildTutorialNew.SetValue(GymStep::UNLOCK_AREA);
    // No tier 9 and no entry 77 exist. They stand among good pairs, so a load that gave up at the
    // first bad one would lose those behind it.
    Serializer::Save("Location_02", LocationSaveData{"Location_02", {{0, 0}, {9, 0}, {1, 0}, {1, 77}, {1, 1}}});
    OpenLevelAfter(LEVELS_FOR_GYM);
    ASSERT_TRUE(gym.Enter());
    EXPECT_TRUE(GymVisitor::Building("Treadmill")->IsBuilt());
    EXPECT_EQ(Saves::BuildTutorialNew.Value(), GymStep::LEAVE) << "the tutorial catches up with the save";
}

}  // namespace
