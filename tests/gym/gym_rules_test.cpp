/*
 * Checks rules of the gym outside battles: steering the avatar, the label on a build button, the
 * keys that tie a save to a location, and the badges that announce waiting work. The first two
 * need only values, the third compares two shipped assets, and the last writes a set of saves and
 * asks which badges they lead to.
 */
#include "foundation/saves/serializer.h"
#include "gym/location/build_button_component.h"
#include "gym/location/location_notification.h"
#include "gym/simulation/gym_records.h"
#include "gym/staff/player_meta_controller.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using GymRulesTest = GameTest;

TEST(AvatarSteeringTest, SwingingTheStickCostsSpeed) {
    using enum PlayerMetaDirection;
    const auto kept = [](PlayerMetaDirection from, Vec2 stick) {
        // The direction is found from the stick and the old direction together, and then compared
        // with the old one: the same keeps all speed, a quarter turn half, the opposite none.
        return SpeedKeptInTurn(from, DirectionOfStick(stick, from));
    };
    EXPECT_EQ(kept(Right, {0.9f, -0.2f}), 1);
    EXPECT_EQ(kept(Right, {-0.9f, 0.2f}), 0);
    EXPECT_EQ(kept(Top, {0.1f, -0.9f}), 0);
    EXPECT_EQ(kept(Right, {0.5f, 0.5f}), 0.5f) << "a diagonal counts as up";
    // With one part of the stick at exactly zero the old direction is kept, so even a full swing
    // to the left costs nothing here.
    EXPECT_EQ(kept(Right, {-1, 0}), 1) << "along an axis the quarter stands";
}

TEST_F(GymRulesTest, ThePriceLabelSpacesByLettersNotBytes) {
    const auto label = [](const std::string& word, int price) {
        BuildButtonComponent button;
        button.SetCost(price);
        return button.ActionWithCostString(word);
    };
    // The first three words are filled up to eight characters before the price: 3 + 5, 5 + 3 and 6
    // + 2. The length of the price plays no part.
    EXPECT_EQ(label("Buy", 5), "Buy     5");
    EXPECT_EQ(label("Build", 45), "Build   45");
    EXPECT_EQ(label("Unlock", 1200), "Unlock  1200");
    // These two characters take six bytes in UTF-8, as many as Unlock, but must not get its narrow
    // gap.
    EXPECT_EQ(label("建造", 100), "建造     100");
}

TEST_F(GymRulesTest, BothLocationsCanShareOneSave) {
    const auto contents = [](const std::string& asset) {
        const auto location = Assets::Load<Location>(asset);
        std::map<int, std::string> names;
        for (const LocationLevel& tier : location->Levels()) {
            for (const EntityData& entity : tier.EntityData()) {
                // A failed insertion means that two entities of one location share a key, and so
                // would share a saved state.
                EXPECT_TRUE(names.emplace(HideEntityData::KeyOf(tier.Level(), entity.Id()), entity.Name()).second);
            }
        }
        EXPECT_EQ(location->Id(), "Location_02");
        return names;
    };
    // Keys and names must agree in both assets, since the two locations also save under the same
    // id.
    EXPECT_EQ(contents("location"), contents("location_expensive"));
}

TEST_F(GymRulesTest, TheBadgesTellWhatIsWaiting) {
    using enum LocationNotification::Badge;
    struct Case {
        const char* name;
        LocationNotification::Badges expected;
        // These defaults describe a gym with nothing waiting, so a case names only what differs
        // from it. Times are seconds before now, and a negative one lies in the future.
        int step = 10;
        float bottles = 2;
        size_t bills = 0;
        double away = 0;
        size_t built = 3;
        double training = 0;
        double hired = 0;
    };
    const std::vector<Case> cases{
        {.name = "nothing", .expected = {}, .bills = 1},
        {.name = "unfinished tutorial", .expected = {Build}, .step = 2},
        {.name = "bottles come next", .expected = {Bottle}, .step = 5},
        {.name = "empty cooler", .expected = {Bottle}, .bottles = 0},
        {.name = "bills", .expected = {Money}, .bills = 2},
        {.name = "both", .expected = {Money, Bottle}, .bottles = 0, .bills = 2},
        {.name = "training over", .expected = {Money}, .away = 100, .training = 100},
        {.name = "training over and long away", .expected = {Money, Bottle}, .away = 400, .training = 400},
        {.name = "long away from a small gym", .expected = {}, .away = 400},
        {.name = "long away from a larger one", .expected = {Money}, .away = 400, .built = 4},
        {.name = "clock set back", .expected = {Money}, .away = -400, .built = 4},
        {.name = "hire long over", .expected = {Money, Bottle}, .hired = 2000},
    };
    const auto config = Assets::Load<Shimrea::MetaConfig>("meta");
    const auto ago = [](double seconds) { return AddSeconds(Time::Wall(), -seconds); };
    Saves::LevelComplete.SetValue(7);
    for (const Case& each : cases) {
        // Every case writes all of these again, so nothing is left over from the case before.
        Saves::BuildTutorialNew.SetValue(each.step);
        config->SetBottleMachineStart(each.bottles);
        // Only the number of bills matters, so they are left at their default values.
        Serializer::Save(DATA_DOLLAR_SAVE, SaveDollarsDatas{std::vector<DollarData>(each.bills)});
        Serializer::Save(DATA_SESSION_END, SessionData{ago(each.away)});
        Serializer::Save(DATA_TRAINING_SAVE, SaveFacilityDatas{{{"Treadmill", ago(each.training)}}});
        Serializer::Save(DATA_AUPAIR_SAVE, AuPairData{ago(each.hired)});
        Serializer::Save("Location_02", LocationSaveData{.Data = std::vector<EntitySaveData>(each.built)});
        EXPECT_EQ(LocationNotification::Choose(*config), each.expected) << each.name;
    }
}

}  // namespace
