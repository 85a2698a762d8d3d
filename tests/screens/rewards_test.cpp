#include "screens/rewards/skin_draw.h"
#include "support/screens_test.h"

using namespace engine;

namespace {

class RewardsTest : public ScreensTest {
protected:
    void Win() {
        Saves::LevelComplete.Add(1);
        GameEvents::OnGameWin(100);
        RunFor(2);
    }

    void Watch(const std::string& button) {
        ASSERT_TRUE(RunUntil([&] { return TapOn(At(button)); }, 10)) << button;
        RunFor(WHOLE_VIDEO);
    }
};

TEST_F(RewardsTest, TheFirstChestIsFreeAndTheSkinComesLast) {
    OpenLevelAfter(7);
    const auto locked = SkinsToWin().size();
    Win();
    ASSERT_TRUE(TapOn(At("Prize/Chests/SkinChest/Root/Free")));
    RunFor(2);
    EXPECT_GT(Saves::SoftCurrency.Value() + Saves::HardCurrency.Value(), 0);
    Watch("Prize/Chests/SkinChest/Root/Open");
    EXPECT_EQ(SkinsToWin().size(), locked);
    Watch("Prize/Chests/SkinChest/Root/Open");
    EXPECT_EQ(SkinsToWin().size(), locked - 1);

    EXPECT_TRUE(TapOn(At("Prize/Chests/SkinChest/Root/Card")));
    RunFor(0.5);
    EXPECT_EQ(CountShown("prize_box2"), 1);
    EXPECT_EQ(CountShown("prize_box3"), 1);
    EXPECT_TRUE(bot.PlayUntil([] { return bot::Bot::Shows(PanelId::WinPanel); }, 5));
}

TEST_F(RewardsTest, TheChestsCanBeLeftWithoutAVideo) {
    OpenLevelAfter(7);
    Win();
    EXPECT_TRUE(bot.PlayUntil([] { return bot::Bot::Shows(PanelId::StartPanel); }, 20));
    EXPECT_EQ(CountShown("prize_box2"), 0);
}

TEST_F(RewardsTest, TheFifthWinFillsTheGiftAndItsVideoPutsTheSkinOn) {
    OpenLevelAfter(4);
    EXPECT_EQ(Saves::GiftProgress.Value(), 80);
    Win();
    const std::string promised = Saves::GiftSkinId.Value();
    RunFor(2);
    Watch("Win/OpenGift");
    EXPECT_EQ(Saves::SelectedStoreItem.Value(), promised);
    EXPECT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::StartPanel); }, 5));
}

TEST_F(RewardsTest, ARefusedGiftStaysLockedAndTheNextIsAnotherSkin) {
    OpenLevelAfter(4);
    const auto locked = SkinsToWin().size();
    Win();
    const std::string refused = Saves::GiftSkinId.Value();
    ASSERT_TRUE(bot.ReachStartScreen());
    EXPECT_EQ(SkinsToWin().size(), locked);
    GameEvents::OnGameLose();
    RunFor(1);
    EXPECT_THAT(Saves::GiftSkinId.Value(), testing::Not(testing::AnyOf(refused, "")));
}

TEST_F(RewardsTest, WithEverySkinOwnedTheGiftsLevelEndsLikeAnyOther) {
    OpenLevelAfter(4);
    for (const StoreItemRef& skin : SkinsToWin()) Saves::StoreItem(*skin).SetIsLocked(false);
    Win();
    EXPECT_TRUE(bot.ReachStartScreen());
}

TEST_F(RewardsTest, ATriedSkinStaysOnlyWhenItIsKeptAfterAWin) {
    for (const std::string ending : {"lose", "refuse", "keep"}) {
        SCOPED_TRACE(ending);
        Launch();
        Saves::ShowedTrySkin.SetValue(0);
        OpenLevelAfter(1);
        RunFor(1);
        ASSERT_TRUE(TapOn(At("Start/TrySkin/Offer")));
        Watch("Start/TrySkin/Panel/Window/Accept");
        ASSERT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::GamePlayPanel); }, 3));
        EXPECT_EQ(Saves::SelectedStoreItem.Value(), "Cat");
        ending == "lose" ? GameEvents::OnGameLose() : Win();
        if (ending == "keep") Watch("KeepSkin/Window/Accept");
        ASSERT_TRUE(bot.ReachStartScreen());
        EXPECT_EQ(Saves::SelectedStoreItem.Value(), ending == "keep" ? "Cat" : "Default");
    }
    Launch();
    OpenLevelAfter(2);
    EXPECT_EQ(Saves::SelectedStoreItem.Value(), "Cat");
}

TEST_F(RewardsTest, TheFirstFinishUpgradeIsFreeAndLeadsOnToTheWin) {
    OpenLevelAfter(1);
    Saves::ValueFinishUpgradeConfig.SetValue("boost_2_3");
    const int before = Saves::LevelUpgradeWalls.Value();
    Win();
    ASSERT_TRUE(TapOn(At("FinishUpgrades/Distance")));
    EXPECT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::WinPanel); }, 5));
    EXPECT_EQ(Saves::LevelUpgradeWalls.Value(), before + 2);
    RunFor(2);
}

}  // namespace
