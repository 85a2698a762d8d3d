/*
 * Plays the reward screens through on simulated time: the chests and the gift after a win, the
 * trial skin, and the upgrades offered at the finish. A test brings the save to a number of
 * finished levels, raises a game event and taps objects found by their path. Results are read back
 * from Saves, from the panel on show and from counts kept under a name such as "prize_box2".
 * Values are often noted before the win, because the screens that follow change them.
 */
#include "engine/render/particles.h"
#include "engine/ui/rect.h"
#include "screens/rewards/chests.h"
#include "screens/rewards/gift.h"
#include "screens/rewards/skin_draw.h"
#include "screens/rewards/try_skin.h"
#include "support/screens_test.h"

using namespace engine;

namespace {

class RewardsTest : public ScreensTest {
protected:
    // The level counter goes up before the event is raised, so whatever the event sets off already
    // counts this level as finished. After OpenLevelAfter(4) the reward screens therefore see
    // five.
    void Win() {
        Saves::LevelComplete.Add(1);
        GameEvents::OnGameWin(100);
        RunFor(2);
    }

    // Retries the tap until it lands, since the button may not have appeared yet, and only then
    // lets the video's time pass. ASSERT_TRUE needs a void function and returns from this helper
    // alone, so the calling test carries on after a failure here.
    void Watch(const std::string& button) {
        ASSERT_TRUE(RunUntil([&] { return TapOn(At(button)); }, 10)) << button;
        RunFor(WHOLE_VIDEO);
    }

    /// Two taps in one frame, faster than any screen can react.
    static void DoubleTap(const std::string& button) {
        // Calls the handler directly with no step in between, so the second click arrives before a
        // frame can hide or disable the button.
        for (int tap = 0; tap < 2; ++tap) At(button)->Get<Button>()->PointerClicked({});
    }

    void LeavePrizeScreen() {
        RunFor(2);
        // The || stops at the first tap that lands, so just one free chest is opened, whichever of
        // the two places accepts it. The way out is awaited only after that.
        ASSERT_TRUE(TapOn(At("Prize/Chests/CoinsChest/Root/Free")) || TapOn(At("Prize/Chests/HammersChest/Root/Free")));
        ASSERT_TRUE(RunUntil([] { return IsShown("Prize/NoThanks"); }, 10));
        ASSERT_TRUE(TapOn(At("Prize/NoThanks")));
        RunFor(1.5);
    }
};

TEST_F(RewardsTest, TheFirstChestIsFreeAndTheSkinComesLast) {
    OpenLevelAfter(7);
    const auto locked = SkinsToWin().size();
    Win();
    ASSERT_TRUE(TapOn(At("Prize/Chests/SkinChest/Root/Free")));
    RunFor(2);
    // The free opening may pay coins or hammers, so the two balances are added up instead of
    // naming one.
    EXPECT_GT(Saves::SoftCurrency.Value() + Saves::HardCurrency.Value(), 0);
    Watch("Prize/Chests/SkinChest/Root/Open");
    // The free opening and the first video leave the number of locked skins as it was; only the
    // second video takes one off.
    EXPECT_EQ(SkinsToWin().size(), locked);
    Watch("Prize/Chests/SkinChest/Root/Open");
    EXPECT_EQ(SkinsToWin().size(), locked - 1);

    EXPECT_TRUE(TapOn(At("Prize/Chests/SkinChest/Root/Card")));
    RunFor(0.5);
    // The two videos are counted under separate names, once each, which shows that neither was
    // asked for twice.
    EXPECT_EQ(CountShown("prize_box2"), 1);
    EXPECT_EQ(CountShown("prize_box3"), 1);
    EXPECT_TRUE(bot.PlayUntil([] { return bot::Bot::Shows(PanelId::WinPanel); }, 5));
}

TEST_F(RewardsTest, AChestKnowsItsAmountBeforeItAppearsAndCanPayWithoutPuttingASkinOn) {
    OpenLevelAfter(0);
    // Hammers are scarcer than coins: their chest holds about what a boss pays.
    for (const auto& [chest, id, step, least, most] : {std::tuple{"ui/rewards/coin_chest", "Coin", 10, 150, 450},
                                                       {"ui/rewards/hammer_chest", "Hammer", 1, 1, 450}}) {
        SCOPED_TRACE(chest);
        // The amount varies from one chest to the next, so twenty fresh ones are made and each
        // must keep to the range. The upper bound is exclusive: with a step of 10, coins run from
        // 150 to 440. Cost is read before Show, because the amount must be known by then.
        for (int draw = 0; draw < 20; ++draw) {
            const auto item = Instantiate(Assets::Load<Template>(chest))->Get<Parvel::BasePrizeItem>();
            EXPECT_EQ(item->Id(), id);
            EXPECT_EQ(item->Price(), 100);
            EXPECT_THAT(item->Cost(), testing::AllOf(testing::Ge(least), testing::Lt(most)));
            EXPECT_EQ(item->Cost() % step, 0);
            item->Show();
            Step();
            EXPECT_EQ(item->Owner().Find("Root")->Get<Animator>()->StateName(), "Appear");
            item->Owner().Destroy();
        }
    }

    const StoreItemRef skin = SkinsToWin().back();
    const auto chest = Instantiate(Assets::Load<Template>("ui/rewards/skin_chest"))->Get<Parvel::PrizeItemSkin>();
    // The skin is handed over before Show, and the chest then takes its id and price from it.
    chest->SetItemSetting(skin);
    chest->Show();
    Step();
    EXPECT_EQ(chest->Owner().Find("Root")->Get<Animator>()->StateName(), "Appear");
    EXPECT_EQ(chest->Id(), skin->Id());
    EXPECT_EQ(chest->Cost(), skin->Price());
    chest->UnlockWitoutApplay();
    EXPECT_FALSE(Saves::StoreItem(*skin).IsLocked());
    EXPECT_FALSE(chest->IsLocked());
    // Unlocking clears the lock in the save but must leave the selected skin alone; the two are
    // separate saved values.
    EXPECT_NE(Saves::SelectedStoreItem.Value(), skin->Id());
}

TEST_F(RewardsTest, AnOpenButtonCanLetItsPictureDropIntoAPlateBehindIt) {
    OpenLevelAfter(0);
    const Ref<Object> button = Instantiate(Assets::Load<Template>("ui/rewards/coin_chest"))->Find("Root/Open");
    const Ref<Image> face = button->Get<Image>();
    // Noted before the drop, so that the plate can be compared with what the button showed at the
    // start.
    const auto picture = face->GetSprite();
    button->Get<Parvel::SuitcaseRewardedButton>()->DoPotOutImageToInto();
    RunFor(0.2);
    const Ref<Object> back = button->Find("back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SiblingIndex(), 0);
    EXPECT_EQ(back->Get<Image>()->GetSprite(), picture);
    // The button keeps its own Image and merely turns it transparent; the picture is now seen on
    // "back", the first of its children.
    EXPECT_EQ(face->GetColor(), WHITE.WithAlpha(0));
    EXPECT_EQ(Rect::Of(*back).GetAnchors().min.y, 0);
    EXPECT_EQ(Rect::Of(*back).GetAnchors().max.y, 0);
}

TEST_F(RewardsTest, ChestsAfterABossLeadOnToTheBossWinScreen) {
    OpenLevelAfter(7);
    // With period_2 every second level is a boss, and the eighth, finished on the next line, is
    // one. The event raised is OnGameGateWin, so Win() cannot be used here.
    Saves::PeriodShowBoss.SetValue("period_2");
    Saves::LevelComplete.Add(1);
    GameEvents::OnGameGateWin(250);
    ASSERT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::Prize); }, 3));
    LeavePrizeScreen();
    EXPECT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::WinGate); }, 3));
}

TEST_F(RewardsTest, WithEverySkinOwnedTheBestChestHoldsHammers) {
    OpenLevelAfter(7);
    // Has to come before Win(), which opens the screen whose chests are checked.
    for (const StoreItemRef& skin : SkinsToWin()) Saves::StoreItem(*skin).SetIsLocked(false);
    Win();
    const auto chests = At("Prize/Chests")->Children();
    // An assertion, not an expectation, because back() on an empty list would be undefined.
    ASSERT_EQ(chests.size(), 3);
    EXPECT_EQ(chests.back()->Name(), "HammersChest");
    EXPECT_EQ(At("Prize/Best/Card/Picture")->Get<Image>()->GetSprite(), Assets::Load<Sprite>("icons/hammer"));
}

TEST_F(RewardsTest, TheChestsCanBeLeftWithoutAVideo) {
    OpenLevelAfter(7);
    Win();
    EXPECT_TRUE(bot.PlayUntil([] { return bot::Bot::Shows(PanelId::StartPanel); }, 20));
    // The first video on this screen counts as prize_box2, so zero means that the bot left without
    // watching one.
    EXPECT_EQ(CountShown("prize_box2"), 0);
}

TEST_F(RewardsTest, TheFifthWinFillsTheGiftAndItsVideoPutsTheSkinOn) {
    OpenLevelAfter(4);
    // Four finished levels stand at 80, which is 20 a level, so the win below brings the fifth
    // share and fills the gift.
    EXPECT_EQ(Saves::GiftProgress.Value(), 80);
    Win();
    // Noted before the video, so that the skin put on is compared with the one promised
    // beforehand.
    const std::string promised = Saves::GiftSkinId.Value();
    RunFor(2);
    Watch("Win/OpenGift");
    EXPECT_EQ(Saves::SelectedStoreItem.Value(), promised);
    EXPECT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::StartPanel); }, 5));
}

TEST_F(RewardsTest, AnOpenedGiftSendsItsStarsToTheSkinInside) {
    OpenLevelAfter(4);
    Win();
    RunFor(2);
    EXPECT_TRUE(At("Win/Gift")->Get<GiftPanelController>()->CheckGiftopen());
    Watch("Win/OpenGift");
    ASSERT_TRUE(IsShown("Win/Wish"));
    const auto stars = At("Win/Wish")->Get<Particles>();
    const Vec3 goal = Scenes::FindNamed("GiftReveal")->Position();
    ASSERT_FALSE(stars->Live().empty());
    const float before = glm::distance(stars->Live().front().position, goal);
    Step(20);
    // Asserted a second time because the stars may have died during the 20 steps, and front()
    // needs a live one.
    ASSERT_FALSE(stars->Live().empty());
    EXPECT_LT(glm::distance(stars->Live().front().position, goal), before);
}

TEST_F(RewardsTest, TwoTapsOnRefuseAskForOneInterstitial) {
    Saves::InterstitialAdsPlacementBeforeWin.SetValue("int_after_win");
    OpenLevelAfter(4);
    Win();
    ASSERT_TRUE(RunUntil([] { return IsShown("Win/Refuse"); }, 5));
    DoubleTap("Win/Refuse");
    RunFor(0.5);
    EXPECT_EQ(CountShown("int_win"), 1);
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
    // An empty id also differs from the refused one, so it is ruled out by name. The new choice is
    // there after a loss; no further win is needed.
    EXPECT_THAT(Saves::GiftSkinId.Value(), testing::Not(testing::AnyOf(refused, "")));
}

TEST_F(RewardsTest, WithEverySkinOwnedTheGiftsLevelEndsLikeAnyOther) {
    OpenLevelAfter(4);
    for (const StoreItemRef& skin : SkinsToWin()) Saves::StoreItem(*skin).SetIsLocked(false);
    Win();
    EXPECT_TRUE(bot.ReachStartScreen());
}

TEST_F(RewardsTest, ATriedSkinStaysOnlyWhenItIsKeptAfterAWin) {
    // The order matters: "keep" comes last because the launch after the loop expects its skin to
    // be still on.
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
        // Both "refuse" and "keep" win the level; they part on the next line, where only "keep"
        // watches a second video.
        ending == "lose" ? GameEvents::OnGameLose() : Win();
        if (ending == "keep") Watch("KeepSkin/Window/Accept");
        ASSERT_TRUE(bot.ReachStartScreen());
        EXPECT_EQ(Saves::SelectedStoreItem.Value(), ending == "keep" ? "Cat" : "Default");
    }
    // A new launch reads the selection back from the save, so the kept skin must have been stored
    // and not just worn.
    Launch();
    OpenLevelAfter(2);
    EXPECT_EQ(Saves::SelectedStoreItem.Value(), "Cat");
}

TEST_F(RewardsTest, AnUnknownFirstSkinIsPassedOverForAnotherLockedOne) {
    WriteAsset("ui/rewards/try_skin.yaml", [] {
        std::string panel = Assets::ReadFile("ui/rewards/try_skin.yaml");
        // 19 is the length of "_firstOpenItem: Cat". Should that text leave the asset, find
        // returns npos and replace throws, so the test cannot pass on an unchanged panel.
        panel.replace(panel.find("_firstOpenItem: Cat"), 19, "_firstOpenItem: Nobody");
        return panel;
    }());
    Saves::ShowedTrySkin.SetValue(0);
    OpenLevelAfter(1);
    RunFor(1);
    ASSERT_TRUE(TapOn(At("Start/TrySkin/Offer")));
    Watch("Start/TrySkin/Panel/Window/Accept");
    EXPECT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::GamePlayPanel); }, 3));
    EXPECT_NE(Saves::SelectedStoreItem.Value(), "Default");
    // While the trial lasts, this value still names the skin worn before it, and SelectedStoreItem
    // names the one being tried.
    EXPECT_EQ(Saves::SelectedTrySkinItem.Value(), "Default");
}

TEST_F(RewardsTest, WithNoSkinToOfferThePanelLetsTheGirlRun) {
    OpenLevelAfter(1);
    const auto panel = At("Start/TrySkin/Panel")->Get<TrySkinLogic>();
    for (const StoreItemRef& skin : SkinsToWin()) Saves::StoreItem(*skin).SetIsLocked(false);
    panel->ResetSkin();
    panel->Owner().SetActive(true);
    // No step lies between this and SetActive, so the panel must close itself within that call.
    EXPECT_FALSE(panel->Owner().IsActiveInHierarchy());
    ASSERT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::GamePlayPanel); }, 3));
    EXPECT_TRUE(bot.PlayUntil([] { return bot::Bot::IsRunning(); }, 3));
}

TEST_F(RewardsTest, TheFirstFinishUpgradeIsFreeAndLeadsOnToTheWin) {
    OpenLevelAfter(1);
    Saves::ValueFinishUpgradeConfig.SetValue("boost_2_3");
    const int before = Saves::LevelUpgradeWalls.Value();
    Win();
    ASSERT_TRUE(TapOn(At("FinishUpgrades/Distance")));
    RunFor(1);
    // The chosen card has come to the middle; the other shrinks away where it stood.
    EXPECT_NEAR(At("FinishUpgrades/Distance")->LocalPosition().x, 0, 1);
    EXPECT_LT(At("FinishUpgrades/Power")->LocalPosition().x, -200);
    EXPECT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::WinPanel); }, 5));
    // Distance raises the walls' level by two for boost_2_3, and no video is watched on the way.
    EXPECT_EQ(Saves::LevelUpgradeWalls.Value(), before + 2);
    RunFor(2);
}

TEST_F(RewardsTest, LaterFinishUpgradesCostAVideo) {
    OpenLevelAfter(1);
    Saves::ValueFinishUpgradeConfig.SetValue("boost_2_3");
    // One upgrade already made uses up the free one, so the next tap has to go through a video and
    // brings the count to 2.
    Saves::UpgradesMadeOnFinish.SetValue(1);
    const int before = Saves::LevelUpgradePushForce.Value();
    Win();
    ASSERT_TRUE(bot::Bot::Shows(PanelId::FinishUpgrades));
    Watch("FinishUpgrades/Power");
    EXPECT_EQ(CountShown("skill_damage_upgrade_finish"), 1);
    EXPECT_EQ(Saves::LevelUpgradePushForce.Value(), before + 2);
    EXPECT_EQ(Saves::UpgradesMadeOnFinish.Value(), 2);
    EXPECT_TRUE(RunUntil([] { return bot::Bot::Shows(PanelId::WinPanel); }, 5));
}

}  // namespace
