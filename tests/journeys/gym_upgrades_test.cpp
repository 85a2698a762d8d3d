/*
 * Buys upgrades at the reception and at the hero's stations, and checks prices, effects, the
 * journal and the celebration event. Both places sell for dollars and offer a video, but they
 * close differently: the reception celebrates when its panel is shut, a station as soon as
 * something is bought. Balances and levels are set first, then the avatar walks into the trigger,
 * and buttons are tapped by their path on the screen.
 */
#include "gym/location/location_events.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/staff/hero_stations.h"
#include "gym/staff/reception.h"
#include "support/gym_test.h"
#include "support/journal_reader.h"

using namespace engine;
using bot::GymVisitor;

namespace {

class GymUpgradesJourney : public GymTest {
protected:
    void CountCelebrations() {
        LocationEvents::OnCloseAdministratorPanelLocation.Add([this] { ++celebrations; });
    }

    void OpenReception() {
        ASSERT_TRUE(gym.WalkInto(*Scenes::Find<ReceptionInfo>()));
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("Screen/Reception")); }, 3));
        // Gives the panel half a second after it appears before anything on it is tapped.
        RunFor(0.5);
    }

    // False when there is nothing to tap at the path, which the tests also use to show that an
    // upgrade is not for sale.
    bool TapAt(const std::string& path) { return TapOn(Shown("Screen/" + path)); }

    void WatchVideoAt(const std::string& path) {
        // Tries again until the tap lands, as the button may take a moment to appear, and then
        // leaves seven seconds for the video.
        ASSERT_TRUE(RunUntil([&] { return TapAt(path); }, 3)) << path;
        RunFor(7);
    }

    int celebrations = 0;
};

TEST_F(GymUpgradesJourney, TheReceptionSellsFourUpgradesForDollarsOrVideos) {
    // The first prices of the four rows; a balance of 0 afterwards shows that each was charged
    // once.
    Saves::DollarCurrency.SetValue(80 + 60 + 100 + 120);
    EnterWith(3);
    CountCelebrations();
    OpenReception();
    for (const std::string row : {"Cooler", "Carry", "Income", "Speed"})
        EXPECT_TRUE(TapAt("Reception/Panel/" + row + "/Buy")) << row;

    const GameHandleMeta& root = *GameHandleMeta::Instance();
    EXPECT_EQ(Saves::DollarCurrency.Value(), 0);
    EXPECT_EQ(root.GetUpgradeCoolerCapacity(), 8);
    EXPECT_EQ(root.GetUpgradePlayerBottlekSize(), 5);
    EXPECT_FLOAT_EQ(root.GetIncomeLocation(), 36);
    EXPECT_FLOAT_EQ(GymVisitor::Building("Treadmill")->Builnding()->TimeBusy(), 38);
    EXPECT_EQ(TextAt("Screen/Reception/Panel/Cooler/Buy/Cost"), "150");
    // The next level costs 150 and nothing is left, so the dollar button gives no sale.
    EXPECT_FALSE(TapAt("Reception/Panel/Cooler/Buy"));

    WatchVideoAt("Reception/Panel/Cooler/Video");
    // The video gives the same step as dollars do, from 8 to 10.
    EXPECT_EQ(TextAt("Screen/Reception/Panel/Cooler/Bar/Label"), "10/24");
    // Four upgrades for dollars and one for a video.
    EXPECT_EQ(JournalReader().Peek("meta_upgrade").size(), 5);
    EXPECT_THAT(JournalReader().Peek("screen_show"),
                testing::IsSupersetOf(
                    {testing::HasSubstr(R"("screen":"meta")"), testing::HasSubstr(R"("screen":"meta_upgrade")")}));
    // Five upgrades so far and no celebration, since the panel is still open.
    EXPECT_EQ(celebrations, 0);

    ASSERT_TRUE(gym.Tap("CloseButton"));
    EXPECT_EQ(celebrations, 1);
    RunFor(3);
    EXPECT_FALSE(Shown("Screen/Reception")) << "it opens once a stay";
}

TEST_F(GymUpgradesJourney, TheStationsSellTheHerosUpgradesAndOfferAVideoWhenDollarsAreShort) {
    // Enough for the damage upgrade and nothing more, so the health station has to offer its
    // video.
    Saves::DollarCurrency.SetValue(100);
    Saves::BuildTutorialMiniGame.SetValue(BattleStep::GO_TO_STATIONS);
    EnterWith(3);
    CountCelebrations();
    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<DamageUpdateTrigger>()));
    RunFor(0.5);
    EXPECT_EQ(Saves::BuildTutorialMiniGame.Value(), BattleStep::DONE);
    EXPECT_FALSE(TapAt("HeroUpgrades/Damage/Card/Video"));
    EXPECT_TRUE(TapAt("HeroUpgrades/Damage/Card/Buy"));
    EXPECT_EQ(celebrations, 1);

    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<HealthUpdateTrigger>()));
    WatchVideoAt("HeroUpgrades/Health/Card/Video");
    // Stepping onto the other station has put the first one's card away.
    EXPECT_FALSE(Shown("Screen/HeroUpgrades/Damage/Card"));
    EXPECT_EQ(TextAt("Stations/Damage/Sign/Value"), "24");
    EXPECT_EQ(TextAt("Stations/Health/Sign/Value"), "120");
    EXPECT_EQ(Saves::DollarCurrency.Value(), 0);
    EXPECT_THAT(JournalReader().Peek("screen_show"),
                testing::ElementsAre(testing::HasSubstr("main"), testing::HasSubstr(R"("screen":"meta",)"),
                                     testing::HasSubstr("meta_upgrade"), testing::HasSubstr("meta_upgrade")));
}

TEST_F(GymUpgradesJourney, AnUpgradeAtItsMaximumOffersNothing) {
    Saves::LevelUpgradePlayerForBottle.SetValue(11);
    Saves::LevelUpgradeDamageLocation.SetValue(101);
    EnterWith(3);
    OpenReception();
    EXPECT_TRUE(Shown("Screen/Reception/Panel/Carry/Max"));
    EXPECT_FALSE(Shown("Screen/Reception/Panel/Carry/Buy") || Shown("Screen/Reception/Panel/Carry/Video"));
    ASSERT_TRUE(gym.Tap("CloseButton"));

    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<DamageUpdateTrigger>()));
    // Without dollars a video would be offered, and with plenty the purchase, so both balances are
    // tried.
    for (const int dollars : {0, 99999}) {
        Saves::DollarCurrency.SetValue(dollars);
        RunFor(0.5);
        // The card itself must be up, or the missing buttons would prove nothing.
        ASSERT_TRUE(Shown("Screen/HeroUpgrades/Damage/Card"));
        EXPECT_FALSE(Shown("Screen/HeroUpgrades/Damage/Card/Buy") || Shown("Screen/HeroUpgrades/Damage/Card/Video"));
    }
}

}  // namespace
