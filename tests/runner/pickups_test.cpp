/*
 * Runs the girl over food and coins, turns spawner spots into food and watches a food belt serve
 * its menu. The objects come from templates or inline YAML, and the tests then read weight, saves,
 * sounds and what is left in the scene.
 */
#include "runner/pickups/pickups.h"

#include "runner/pickups/treadmill_eats.h"
#include "support/play_test.h"

using namespace engine;

namespace {

using PickupsTest = PlayTest;

TEST_F(PickupsTest, EachIsTakenOnceWithItsSound) {
    OpenRoadWith(
        "  - {template: pickups/burger_big, position: [0, 0, 5]}\n"
        "  - {template: pickups/coin, position: [0, 0, 10]}\n"
        "  - {template: pickups/broccoli, position: [0, 0, 15]}\n"
        "  - {name: Missed, template: pickups/virus, position: [1.3, 0, 15]}\n");
    const int coins = Saves::SoftCurrency.Value();
    ASSERT_TRUE(bot.StartRun());
    // Holding the finger at the middle of the screen keeps her on x = 0, so she meets the first
    // three pickups and passes the virus at x = 1.3.
    Press({540, 900});

    ASSERT_TRUE(RunUntil([] { return Girl().GetWeight() == 3; }));
    EXPECT_TRUE(IsHeard("plus_size"));
    EXPECT_TRUE(Girl().Owner().Find("Crumbs"));
    ASSERT_TRUE(RunUntil([] { return Girl().GetWeight() == 2; }));
    EXPECT_TRUE(IsHeard("minus_size"));

    // Time enough for a second helping to show: weight must stay 2 and the coin count must have
    // grown by just one.
    RunFor(1.5);
    EXPECT_EQ(Girl().GetWeight(), 2);
    EXPECT_EQ(Saves::SoftCurrency.Value(), coins + 1);
    EXPECT_FALSE(Girl().Owner().Find("Crumbs"));
    for (const Ref<Pickup>& pickup : Scenes::FindAll<Pickup>()) {
        EXPECT_EQ(pickup->Owner().Find("Model")->IsActive(), pickup->Owner().Name() == "Missed");
    }
}

TEST_F(PickupsTest, ASpawnerBecomesTheFoodItIsToldOf) {
    OpenRoadWith("");
    // Returns the spot's reference, which reads false once the spot has been destroyed. It
    // survives a kind of None and is gone after it has become food.
    const auto spawn = [this](EatType kind, bool isUpdate) {
        const Ref<Object> spot = Spawn("{position: [1, 0, 20], components: [SpawnerSubject]}");
        spot->Get<SpawnerSubject>()->SpawnObject(kind, 9, isUpdate);
        Step();
        return spot;
    };
    EXPECT_TRUE(spawn(EatType::None, true));
    EXPECT_FALSE(spawn(EatType::Virus, false));
    EXPECT_FALSE(spawn(EatType::Burger, true));

    // The 9 reaches the food when isUpdate is true, as for the burger; the virus, spawned with
    // false, keeps its own -2.
    EXPECT_EQ(Scenes::FindNamed("Virus")->Get<Edible>()->Health(), -2);
    EXPECT_EQ(Scenes::FindNamed("Burger")->Get<Edible>()->Health(), 9);
    EXPECT_EQ(Scenes::FindNamed("Burger")->Position(), Vec3(1, 0, 20));
}

TEST_F(PickupsTest, TheBeltSendsItsMenuInTurnAndClearsAwayItsCarts) {
    OpenRoadWith("");
    const Ref<Object> belt = Spawn(R"(
template: pickups/food_belt
position: [0, 0, 30]
with: {menu: [{Eat: pickups/burger, Duration: 1}, {Eat: pickups/virus, Duration: 2}]}
)");
    // Spells what is on the belt by the first letters of the names, so BV is a burger and a virus.
    const auto served = [&] {
        std::string names;
        for (const Ref<Edible>& food : belt->GetAllInChildren<Edible>()) names += food->Owner().Name().front();
        return names;
    };
    // A Duration is the wait before its own item: the virus comes about 2 s after the first
    // burger, and the next burger 1 s after the virus.
    RunFor(1.9);
    EXPECT_EQ(served(), "B");
    RunFor(0.3);
    EXPECT_EQ(served(), "BV");
    RunFor(1);
    EXPECT_EQ(served(), "BVB");

    // Deactive stops new servings; the carts already out finish their way and are removed within
    // the 6 s.
    belt->GetInChildren<TreadmillEats>()->Deactive();
    RunFor(6);
    EXPECT_THAT(belt->GetAllInChildren<PathCart>(), testing::IsEmpty());
}

}  // namespace
