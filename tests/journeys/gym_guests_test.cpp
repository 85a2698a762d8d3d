/*
 * Runs the gym's daily life and checks it by its money: a bottle of water lets a guest do one
 * training, and a training leaves one income as a bill on the floor or in the assistant's
 * earnings. The tests fix training times and the water stock in the shared config, and write saves
 * with times in the past to stand for a player who was away. They then enter, let the clock run
 * and compare bills, bottles, guests and balances with sums worked out beforehand.
 */
#include <numeric>
#include <set>

#include "gym/simulation/bunch_of_money_storage.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/simulation/guest.h"
#include "gym/staff/assistance_panel.h"
#include "gym/staff/au_pair.h"
#include "gym/staff/hire_zone.h"
#include "gym/staff/water_machine.h"
#include "platform/desktop/desktop_mediation.h"
#include "platform/services.h"
#include "support/gym_test.h"

using namespace engine;

namespace {

class GymGuestsJourney : public GymTest {
protected:
    // These are numbers of saved buildings, zones included, so a save of 3 holds a single machine.
    static constexpr size_t ONE_MACHINE = 3;
    static constexpr size_t THREE_MACHINES = 5;
    static constexpr size_t MANY_MACHINES = 9;
    static constexpr size_t ALL_ZONES = 15;

    static Shimrea::MetaConfig& Config() { return *Assets::Load<Shimrea::MetaConfig>("meta"); }
    static WaterMachine& Cooler() { return *Scenes::Find<WaterMachine>(); }
    // Bills hold whole dollars, so the fractional income is cut to an int before it is compared or
    // multiplied.
    static int Income() { return TruncateToInt(GameHandleMeta::Instance()->GetIncomeLocation()); }
    static size_t GuestCount() { return Scenes::FindAll<Guest>().size(); }

    // Equal bounds leave no room for chance, which makes the end of a training predictable.
    static void SetTrainingSeconds(float seconds) {
        Config().SetTimeMaxBusy(seconds);
        Config().SetTimeMinBusy(seconds);
    }

    // Wall time goes on while the game is closed, so a stamp from the past looks like time spent
    // away.
    static WallTime Ago(double seconds) { return AddSeconds(Time::Wall(), -seconds); }

    static int BusyMachines() {
        return static_cast<int>(
            std::ranges::count(Scenes::FindAll<Builnding>(), Builnding::State::Busy, &Builnding::state));
    }

    /// The values of the bills on the floor, smallest first. Checks that the saved record says the same.
    static std::multiset<int> Bills() {
        // Multisets keep two bills of the same value apart and ignore the order in which they are
        // found.
        std::multiset<int> lying;
        std::multiset<int> saved;
        for (const auto& bill : Scenes::FindAll<Dolars_FX>()) lying.insert(bill->Income);
        // No record counts as no bills, which agrees with an empty floor.
        const auto record = Serializer::Load<SaveDollarsDatas>(DATA_DOLLAR_SAVE).value_or(SaveDollarsDatas{});
        for (const DollarData& bill : record.DollarDataList) saved.insert(bill.Cost);
        EXPECT_EQ(lying, saved);
        return lying;
    }

    static int MoneyOnFloor() {
        const std::multiset<int> bills = Bills();
        return std::accumulate(bills.begin(), bills.end(), 0);
    }
};

TEST_F(GymGuestsJourney, GuestsDrinkTrainAndLeaveBillsThatSurviveARelaunch) {
    SetTrainingSeconds(5);
    // Three bottles give three trainings and so 3 * income, lying as two bills.
    Config().SetBottleMachineStart(3);
    EnterWith(ONE_MACHINE);
    const int income = Income();
    ASSERT_TRUE(RunUntil([] { return Cooler().NumberBottle() == 0; }, 60));
    // The last bottle is taken before its training is done, so the guests need time to finish and
    // leave their bills.
    RunFor(30);
    EXPECT_EQ(Bills(), (std::multiset{income, 2 * income})) << "the third training adds to the second bill";
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<Guest>(),
                                    [](const auto& guest) { return guest->Owner().Find("Thirst")->IsActive(); }));

    Launch();
    // Set between the launch and entering. With no water nobody trains, so the bills found are
    // those from the save.
    Config().SetBottleMachineStart(0);
    SetTrainingSeconds(5);
    app::StartGame();
    ASSERT_TRUE(gym.Enter());
    EXPECT_EQ(Bills(), (std::multiset{income, 2 * income}));

    const int balance = Saves::DollarCurrency.Value();
    ASSERT_TRUE(gym.CollectBill() && gym.CollectBill());
    EXPECT_EQ(Saves::DollarCurrency.Value(), balance + 3 * income);
    EXPECT_EQ(MoneyOnFloor(), 0);

    // Water sets the waiting line going again, and every bottle is paid for.
    ASSERT_TRUE(gym.FetchBottles() && gym.DeliverBottles());
    ASSERT_TRUE(RunUntil([] { return Cooler().NumberBottle() == 4; }));
    ASSERT_TRUE(RunUntil([] { return Cooler().NumberBottle() == 0; }, 90));
    RunFor(30);
    EXPECT_EQ(MoneyOnFloor(), 4 * income);
}

TEST_F(GymGuestsJourney, WithoutAFreeMachineOneGuestWaitsWithHerBottleAndTheRestSit) {
    // Longer than the whole test, so the one machine never comes free.
    SetTrainingSeconds(200);
    Config().SetBottleMachineStart(6);
    Config().SetPerSecondBreakGuest(1000);
    Saves::DollarCurrency.SetValue(1000);
    EnterWith(ONE_MACHINE);
    RunFor(130);
    // Of the six bottles one went to the guest in training and one to the guest who waits for a
    // machine.
    EXPECT_EQ(Cooler().NumberBottle(), 4);
    EXPECT_EQ(GuestCount(), 10u) << "one training, three at the cooler, six seated";
    const auto sits = [](const auto& guest) { return guest->GetAnimator().ClipName().starts_with("sofa"); };
    EXPECT_EQ(std::ranges::count_if(Scenes::FindAll<Guest>(), sits), 6);

    ASSERT_TRUE(gym.Build("SpinBike"));
    // The waiting guest takes the new machine, and the next in line picks up a bottle, which
    // brings 4 down to 3.
    EXPECT_TRUE(RunUntil([] { return BusyMachines() == 2 && Cooler().NumberBottle() == 3; }, 15));
}

TEST_F(GymGuestsJourney, TheLineKeepsMovingWheneverWaterComes) {
    SetTrainingSeconds(1);
    Config().SetBottleMachineStart(1);
    Config().SetPerSecondCheckNewGuest(Decode<Curve>(Data("1")));
    Config().SetPerSecondQueueRelocateBottle(0.5f);
    EnterWith(MANY_MACHINES);
    // Each bottle comes a little later after the last was taken, so that some fall into every stage of a shift.
    for (int delivery = 0; delivery < 20; ++delivery) {
        // The config value serves as the running stock here: it drops to 0 when the bottle is
        // taken. A line that got stuck would let this wait run out.
        ASSERT_TRUE(RunUntil([] { return Config().BottleMachineStart() == 0; }, 45)) << delivery;
        // Grows from 0 to 1.9 seconds over the twenty deliveries.
        RunFor(0.1 * delivery);
        Cooler().UpdateBottleInWaterMachine(1);
    }
}

TEST_F(GymGuestsJourney, GuestsStartNothingInAGymThatIsBeingLeft) {
    // Their trainings end 10 ms apart, so that on each frame around the tap a guest gets up and sets off home.
    const std::vector<std::string> machines{"Treadmill", "SpinBike",  "Recliner",   "Rower",
                                            "Dumbbells", "SquatRack", "BenchPress", "SitUpBench",
                                            "PullDown",  "ChestFly",  "LegPress"};
    SetTrainingSeconds(50);
    SaveFacilityDatas trainings;
    for (size_t index = 0; index < machines.size(); ++index)
        trainings.facilityDataList.push_back({machines[index], Ago(20 + 0.01 * static_cast<double>(index))});
    Serializer::Save(DATA_TRAINING_SAVE, trainings);
    EnterWith(ALL_ZONES);
    ASSERT_EQ(BusyMachines(), static_cast<int>(machines.size()));

    // Returns at the first training that ends, while the others are due within the next tenth of a
    // second, and the tap comes in the midst of them.
    ASSERT_TRUE(RunUntil([&] { return BusyMachines() < static_cast<int>(machines.size()); }, 40));
    ASSERT_TRUE(gym.LeaveByButton());
    EXPECT_EQ(CountLogged("was created in scene"), 0);
}

TEST_F(GymGuestsJourney, TimeAwayIsBoundedByTheWaterInTheCooler) {
    SetTrainingSeconds(100);
    Config().SetBottleMachineStart(2);
    Config().SetNumberGuestStart(0);
    // A thousand seconds would allow ten trainings of 100 seconds on each machine, but two bottles
    // pay for two.
    Serializer::Save(DATA_SESSION_END, SessionData{Ago(1000)});
    EnterWith(THREE_MACHINES);
    EXPECT_EQ(GuestCount(), 2u);
    EXPECT_EQ(BusyMachines(), 2);
    EXPECT_EQ(Bills(), (std::multiset{Income(), Income()}));
    EXPECT_EQ(Cooler().NumberBottleInMachine()->GetText(), "0/6");
    // Nobody was hired, so the money lies on the floor and there are no earnings to hand over.
    EXPECT_FALSE(Scenes::Find<AssistancePanel>());
}

TEST_F(GymGuestsJourney, AnAssistantHiredJustBeforeLeavingCollectsButCarriesNothing) {
    SetTrainingSeconds(100);
    Config().SetBottleMachineStart(2);
    Config().SetNumberGuestStart(0);
    // Counted in minutes: 30 of them are 1800 seconds, so an assistant hired 1010 seconds ago
    // still has 790 to go.
    Config().SetTimeBuy(30);
    Serializer::Save(DATA_SESSION_END, SessionData{Ago(1000)});
    Serializer::Save(DATA_AUPAIR_SAVE, AuPairData{Ago(1010)});
    SaveGymWith(THREE_MACHINES);
    OpenLevelAfter(LEVELS_FOR_ALL_ZONES);
    ASSERT_TRUE(gym.Enter(false));
    EXPECT_EQ(GuestCount(), 2u) << "the cooler's two bottles";
    // She brought no water during the absence; had she done so, there would be more than two
    // trainings to collect.
    EXPECT_EQ(Cooler().NumberBottleInMachine()->GetText(), "0/6");
    EXPECT_TRUE(Bills().empty());
    ASSERT_TRUE(Scenes::Find<AssistancePanel>());
    EXPECT_EQ(Scenes::Find<AssistancePanel>()->Dollars(), 2 * Income());
    EXPECT_TRUE(Scenes::Find<AuPair>()->IsHired());
}

TEST_F(GymGuestsJourney, ASavedGuestGoesOnWhereSheWas) {
    SetTrainingSeconds(50);
    Serializer::Save(DATA_TRAINING_SAVE, SaveFacilityDatas{{{"Treadmill", Ago(20)}}});
    // Taken right after the save, so the time spent on entering counts towards the 30 seconds that
    // the training still needs.
    const double saved = clock.Real();
    EnterWith(ONE_MACHINE);
    EXPECT_EQ(BusyMachines(), 1);
    ASSERT_TRUE(RunUntil([] { return BusyMachines() == 0; }, 40));
    EXPECT_NEAR(clock.Real() - saved, 30, 0.2);
    EXPECT_EQ(MoneyOnFloor(), Income());
}

TEST_F(GymGuestsJourney, TheAssistantsEarningsWaitUntilTheyAreTakenAndArePaidOnce) {
    constexpr int OLD_BILL = 500;
    Config().SetNumberGuestStart(0);
    Serializer::Save(DATA_DOLLAR_SAVE, SaveDollarsDatas{{{"old", 1, {-2, 0.1f, 2}, {}, OLD_BILL}}});
    EnterWith(THREE_MACHINES);
    ASSERT_TRUE(gym.LeaveByButton());
    // Written after leaving, so that her hire begins with the absence and not during the visit.
    Serializer::Save(DATA_AUPAIR_SAVE, AuPairData{Time::Wall()});
    clock.ShiftWall(1000);
    const int balance = Saves::DollarCurrency.Value();

    ASSERT_TRUE(gym.Enter(false));
    const int earned = Scenes::Find<AssistancePanel>()->Dollars();
    // The sum is fixed, while its split between her and the floor is left open.
    EXPECT_EQ(earned + MoneyOnFloor(), OLD_BILL + 6 * Income()) << "a training for each bottle of a full cooler";
    EXPECT_GT(earned, OLD_BILL);
    EXPECT_EQ(GuestCount(), 3u) << "one to a machine";
    EXPECT_FALSE(Scenes::Find<AuPair>()->IsHired());

    // Ends the game with the earnings untouched; the panel has to come back with the same amount.
    Launch();
    app::StartGame();
    ASSERT_TRUE(gym.Enter(false));
    EXPECT_EQ(Scenes::Find<AssistancePanel>()->Dollars(), earned);
    ASSERT_TRUE(gym.Tap("TripleEarnings"));
    ASSERT_TRUE(RunUntil([] { return !Scenes::Find<AssistancePanel>(); }));
    EXPECT_EQ(Saves::DollarCurrency.Value(), balance + 3 * earned);

    // Another visit must not pay the tripled earnings a second time.
    RelaunchAndEnter();
    EXPECT_EQ(Saves::DollarCurrency.Value(), balance + 3 * earned);
}

TEST_F(GymGuestsJourney, TheAssistantCarriesAndCollectsForNothingFirstAndThenForAVideo) {
    SetTrainingSeconds(5);
    Config().SetBottleMachineStart(0);
    Config().SetTimeBuy(2);
    // A reference, so that the change further down reaches the ad service itself. Videos are
    // skipped at first, which shows that the first hire needs none.
    auto& outcome = platform::Get<platform::DesktopMediation>().outcomes[platform::AdFormat::Rewarded];
    outcome = platform::AdOutcome::Skipped;
    EnterWith(THREE_MACHINES);
    const int balance = Saves::DollarCurrency.Value();
    const Ref<AuPair> assistant = Scenes::Find<AuPair>();

    ASSERT_TRUE(gym.HireAssistant());
    ASSERT_TRUE(gym.WalkTo({-5.5f, 0, -5}));
    // Two minutes of hire and a second to spare. The avatar stands still meanwhile and the cooler
    // began empty, so both water and money are her work.
    ASSERT_TRUE(RunUntil([&] { return !assistant->IsHired(); }, 121));
    EXPECT_GE(Saves::DollarCurrency.Value(), balance + 5 * Income());
    EXPECT_FALSE(Serializer::IsFileExist(DATA_AUPAIR_SAVE));

    // Home again, she is hired by a tap on her sign.
    const Ref<Object> sign = assistant->Owner().Find("Offer");
    ASSERT_TRUE(RunUntil([&] { return sign->IsActive(); }));
    const auto tapSign = [&] {
        Tap(Camera::Main()->WorldToScreen(sign->Position()));
        // Long enough for a video to play out before the result is checked.
        RunFor(8);
    };
    tapSign();
    EXPECT_FALSE(assistant->IsHired());
    outcome = platform::AdOutcome::Filled;
    tapSign();
    EXPECT_TRUE(assistant->IsHired());
    // The free hire and the one for a video; the skipped video does not count.
    EXPECT_EQ(Saves::BuyAssistance.Value(), 2);

    RelaunchAndEnter();
    EXPECT_TRUE(Scenes::Find<AuPair>()->IsHired());
}

TEST_F(GymGuestsJourney, TheAvatarTakesTheWholeCashHeap) {
    Saves::DollarStorageCurrency.SetValue(450);
    EnterWith(ONE_MACHINE);
    const int balance = Saves::DollarCurrency.Value();
    const Ref<Object> packs = Shown("**/SpawnPointStorage");
    // The 450 dollars lie as four packs, and walking up once must clear them all.
    EXPECT_EQ(packs->ChildCount(), 4);
    ASSERT_TRUE(gym.WalkTo(packs->Position()));
    EXPECT_EQ(packs->ChildCount(), 0);
    EXPECT_EQ(Saves::DollarCurrency.Value(), balance + 450);
}

TEST_F(GymGuestsJourney, ALoosePackGoesUpInSparklesAndPaysNothing) {
    EnterWith(ONE_MACHINE);
    const int balance = Saves::DollarCurrency.Value();
    const Ref<Object> pack = Shown("PackMoney1");
    ASSERT_TRUE(pack && Shown("PackMoney1/Pack"));
    ASSERT_TRUE(gym.WalkTo(pack->Position()));
    EXPECT_FALSE(Shown("PackMoney1/Pack"));
    EXPECT_TRUE(Shown("PackMoney1/Burst"));
    // With its collider off, the pack cannot be set off again by walking through it.
    EXPECT_FALSE(pack->Get<Collider>()->IsEnabled());
    EXPECT_EQ(Saves::DollarCurrency.Value(), balance);
}

}  // namespace
