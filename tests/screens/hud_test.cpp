/*
 * Checks what the player sees during a run: size meter, idle hint, beam needle, collect hint and
 * words of praise. Most tests start a run on an empty road, then change the girl's health or raise
 * game events by hand and look at the HUD after a few frames, because it follows with a short
 * animation. One test plays a real track instead, and the last one measures the texts of four
 * screens in the available languages.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "foundation/settings/player_settings.h"
#include "foundation/settings/praise_settings.h"
#include "player/animation/player_praise.h"
#include "screens/hud/balance_arrows.h"
#include "screens/hud/world_collect_component.h"
#include "support/screens_test.h"

using namespace engine;

namespace {

class HudTest : public ScreensTest {
protected:
    void StartOnRoad() {
        OpenRoadWith("");
        ASSERT_TRUE(bot.StartRun());
        Step();
    }

    static float MeterFill() { return At("Hud/SizeMeter/Fill")->Get<Image>()->FillAmount(); }
    static float HintAlpha() { return At("Hud/IdleHint")->Get<CanvasGroup>()->Alpha(); }
    static void Eat(int times, int health) {
        for (int i = 0; i < times; ++i) Girl().OnHealthChange(health);
    }
};

TEST_F(HudTest, TheMeterFollowsHerSizeAndBurnsWhenFull) {
    StartOnRoad();
    const auto settings = Assets::Load<Shimrea::PlayerSettings>("player");
    const auto range = static_cast<float>(settings->MaxXP() - settings->MinXp());
    const float start = MeterFill();
    // She starts at size 0, so the fill is the distance from the minimum to 0 as a share of the
    // whole range.
    EXPECT_FLOAT_EQ(start, static_cast<float>(-settings->MinXp()) / range);

    Girl().HealthSystem().Heal(8);
    Step(3);
    // After three frames the fill is still on its way; 0.2 s later it has arrived. Checking both
    // shows that it glides and doesn't jump.
    EXPECT_THAT(MeterFill(), testing::AllOf(testing::Gt(start), testing::Lt(start + 8 / range)));
    RunFor(0.2);
    EXPECT_FLOAT_EQ(MeterFill(), start + 8 / range);

    Girl().HealthSystem().SeetMax(100);
    Girl().HealthSystem().Heal(100);
    RunFor(0.2);
    EXPECT_EQ(MeterFill(), 1);
    EXPECT_TRUE(IsShown("Hud/SizeMeter/Fire/Flame"));

    // Taking off her whole weight brings her back to size 0, hence to the fill she started with,
    // and puts the flame out.
    Girl().HealthSystem().Damage(Girl().GetWeight());
    RunFor(0.2);
    EXPECT_FLOAT_EQ(MeterFill(), start);
    EXPECT_FALSE(IsShown("Hud/SizeMeter/Fire/Flame"));

    GameEvents::OnFinishTapStart();
    EXPECT_TRUE(IsShown("Hud/TapGrow"));
    GameEvents::OnFinishTapStop();
    EXPECT_FALSE(IsShown("Hud/TapGrow") || IsShown("Hud/SizeMeter"));
}

TEST_F(HudTest, TheIdleHintShowsOnlyWhileSheStandsBeforeTheFinish) {
    StartOnRoad();
    // Standing still, she gets no hint at 1.5 s and the full hint at 2.5 s.
    RunFor(1.5);
    EXPECT_EQ(HintAlpha(), 0);
    RunFor(1);
    EXPECT_EQ(HintAlpha(), 1);

    // Pressing right on the hint must count as playing, so the hint can't swallow the touch.
    Press(Rect::Of(*At("Hud/IdleHint")).ScreenCenter());
    RunFor(2.5);
    EXPECT_EQ(HintAlpha(), 0);

    Release();
    GameEvents::OnFinishGame();
    RunFor(3);
    EXPECT_EQ(HintAlpha(), 0);
    // Idling after the finish shows nothing, but a direct request for the tutorial still does.
    GameEvents::OnTutorShow();
    RunFor(0.5);
    EXPECT_EQ(HintAlpha(), 1);
}

TEST_F(HudTest, ARemoteValueSwitchesTheIdleHintOff) {
    OpenRoadWith("");
    ASSERT_TRUE(bot.ReachStartScreen());
    Saves::ValueTutorOnIdle.SetValue("tutor_hide");
    ASSERT_TRUE(bot.StartRun());
    RunFor(3);
    EXPECT_EQ(HintAlpha(), 0);
}

TEST_F(HudTest, NothingOnItCatchesTheFinger) {
    StartOnRoad();
    // Brings up more of the HUD first, so the grid of points below, 60 apart, also runs over parts
    // that are normally hidden.
    GameEvents::OnBeamStart(&Girl());
    GameEvents::OnNotification();
    RunFor(3);
    for (float y = 200; y < Screen::Height(); y += 60) {
        for (float x = 30; x < Screen::WIDTH; x += 60) ASSERT_FALSE(UiAt({x, y})) << UiAt({x, y})->Path();
    }
}

TEST_F(HudTest, TheBeamsNeedleLeansWithHerAndSilencesPraise) {
    // The needle leans further than she does, by up to 9 degrees at the limit of 50: 50 becomes
    // 59, and 310, which is -50, becomes 301. At 25 degrees, half the limit, it adds 4.5, hence
    // the 29.5 below.
    EXPECT_FLOAT_EQ(BeamLogic::ArrowAngle(50, 50, -9), 59);
    EXPECT_FLOAT_EQ(BeamLogic::ArrowAngle(310, 50, -9), 301);

    StartOnRoad();
    // With her component disabled, the tilt set by hand stays while the frames run.
    Girl().SetEnabled(false);
    GameEvents::OnBeamStart(&Girl());
    Girl().RootPlayer().SetEuler({0, 0, 25});
    // Six good bites would earn praise, but during the beam it is dropped and not put off: no word
    // shows after the beam ends either.
    Eat(6, 1);
    Step(2);
    EXPECT_NEAR(At("Hud/Beam/Needle")->Euler().z, 29.5, 0.1);

    GameEvents::OnBeamStop();
    Step(2);
    EXPECT_FALSE(IsShown("Hud/Beam") || IsShown("Hud/Praise/Word"));
}

TEST_F(HudTest, WithoutWordsOfPraiseNothingPopsUp) {
    StartOnRoad();
    const auto& words = engine::Assets::Load<PraiseSettings>("praise")->PraiseText();
    // Empties the list in the loaded settings themselves, so the praise that follows finds no word
    // to pick.
    const_cast<std::vector<engine::LocalizedString>&>(words).clear();
    Girl().OnPraisePlayer();
    Step(2);
    EXPECT_FALSE(IsShown("Hud/Praise/Word"));
}

TEST_F(HudTest, SixGoodBitesInARowEarnTheNextWordOfPraise) {
    StartOnRoad();
    // The bad bite starts the count again, so the next five aren't enough. DamagePlayer neither
    // adds to the row nor breaks it, which is why one more good bite makes six.
    Eat(5, 1);
    Eat(1, -1);
    Eat(5, 1);
    Girl().DamagePlayer(1);
    Step(2);
    EXPECT_FALSE(IsShown("Hud/Praise/Word"));

    Eat(1, 1);
    Step(2);
    ASSERT_TRUE(IsShown("Hud/Praise/Word"));
    EXPECT_EQ(TextAt("Hud/Praise"), "Great!");

    // A word passed in directly shows at once but leaves the place in the list alone, so Amazing!
    // still follows Great!.
    Girl().Get<PlayerPraise>()->InstancePraise("Perfect!", {});
    EXPECT_EQ(TextAt("Hud/Praise"), "Perfect!");
    Girl().OnPraisePlayer();
    EXPECT_EQ(TextAt("Hud/Praise"), "Amazing!") << "a word of its own doesn't turn the list";
    RunFor(1.5);
    EXPECT_FALSE(IsShown("Hud/Praise/Word"));
}

TEST_F(HudTest, AlongATrackTheCollectHintThePraiseAndTheNeedleComeInTurn) {
    OpenRoadWith(
        "  - {template: obstacles/collect_hint, position: [0, 0, 6]}\n"
        "  - {template: pickups/burger, position: [0, 0, 12], repeat: {count: 6, step: [0, 0, 2]}}\n"
        "  - {template: obstacles/beam, position: [0, 0, 36]}\n");
    // The hint is inactive at first, so a search without Inactive::Include wouldn't find it.
    const auto hint = Girl().GetInChildren<WorldCollectComponent>(Inactive::Include);
    // Names whatever is visible once she has passed z, so an exact match also proves the other two
    // hidden. She runs forward, so the calls must go by rising z.
    const auto shownAt = [&](float z) {
        EXPECT_TRUE(bot.PlayUntil([z] { return GirlPosition().z > z; }, 20));
        return fmt::format("{}{}{}", hint->Owner().IsActive() ? "hint" : "", IsShown("Hud/Praise/Word") ? "praise" : "",
                           IsShown("Hud/Beam") ? "needle" : "");
    };
    ASSERT_TRUE(bot.StartRun());
    EXPECT_EQ(shownAt(4), "");
    EXPECT_EQ(shownAt(9), "hint");
    EXPECT_THAT(hint->GetInChildren<Text>()->GetText(), testing::ContainsRegex("^Collect .*<sprite=0>"));
    EXPECT_EQ(shownAt(20), "");
    // The burgers lie at 12, 14 and so on up to 22; the sixth earns the praise seen at 24.
    EXPECT_EQ(shownAt(24), "praise");
    EXPECT_EQ(shownAt(45), "needle");
    EXPECT_EQ(shownAt(55), "");
}

TEST_F(HudTest, TheMetersNumbersStandWhereItsMarkerShowsThoseSizes) {
    StartOnRoad();
    // The mark is compared before the heal, so a pass tests the size in its label, from 0 to 25.
    for (int size = 0; size < 30; size += 5) {
        const Ref<Object> mark = At(fmt::format("Hud/SizeMeter/Mark{}", size));
        EXPECT_NEAR(At("Hud/SizeMeter/Marker")->LocalPosition().y, mark->LocalPosition().y, 1) << size;
        Girl().HealthSystem().Heal(5);
        RunFor(0.2);
    }
}

TEST_F(HudTest, EveryWordOfTheRunnersScreensFitsInEveryLanguage) {
    StartOnRoad();
    GameEvents::OnGameLose();
    // A five-digit win gives the result screen a long number to fit, and hidden texts are measured
    // along with visible ones.
    UI::Instance()->Open(PanelId::WinPanel, DataProvider(99999));
    for (const Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.name);
        for (const char* screen : {"Start", "Hud", "Win", "Lose"}) {
            for (const auto& text : At(screen)->GetAllInChildren<Text>(Inactive::Include)) {
                EXPECT_FALSE(text->Overflows()) << text->Owner().Path() << ": " << text->GetText();
            }
        }
    }
}

}  // namespace
