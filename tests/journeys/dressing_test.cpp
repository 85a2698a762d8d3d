/*
 * Checks small visual details of the shipped levels, panels and props in the running game. A test
 * opens a level or panel, lets some frames pass, then finds the objects by name or type and
 * compares their position, scale, ratio, colour or text with fixed values.
 */
#include "engine/ui/fitters.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui.h"
#include "foundation/utils/ui_helpers.h"
#include "support/play_test.h"

using namespace engine;

namespace {

/// The small things that dress the shipped scenes and screens.
using DressingJourney = PlayTest;

TEST_F(DressingJourney, EveryLevelGetsItsStartLineAndTheSoundsOutliveTheLoadingScene) {
    OpenLevelAfter(0);
    const Ref<Object> line = Scenes::FindNamed("StartLine");
    ASSERT_TRUE(line);
    EXPECT_THAT(line->Position(), IsNear(Vec3(0, 0, 6), 0.001f));
    EXPECT_TRUE(Scenes::FindNamed("Audio"));
}

TEST_F(DressingJourney, SleepingDogsBreathe) {
    OpenRoadWith("  - {template: obstacles/sneak, position: [0, 0, 20]}\n");
    const Ref<Object> body = Scenes::FindNamed("Dog")->Find("Body");
    // Both start outside the expected range, so the first frame replaces them. The 200 frames have
    // to cover a whole breath, or one of the extremes would be missed.
    float least = 2;
    float most = 0;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        least = std::min(least, body->LocalScale().x);
        most = std::max(most, body->LocalScale().x);
    }
    EXPECT_NEAR(least, 0.97f, 0.005f);
    EXPECT_NEAR(most, 1.05f, 0.005f);
}

TEST_F(DressingJourney, TheBestPrizeKeepsTheShapeOfItsPicture) {
    OpenLevelAfter(7);
    UI::Instance()->Open(PanelId::Prize);
    RunFor(1);
    const Ref<AspectRatioSize> fit = Scenes::Find<AspectRatioSize>();
    ASSERT_TRUE(fit);
    const Vec2 picture = fit->Get<Image>()->GetSprite()->Size();
    EXPECT_FLOAT_EQ(fit->Get<AspectFitter>()->Ratio(), picture.x / picture.y);
}

TEST_F(DressingJourney, TheSettingsDimTheGameGentlyAndNameTheVersion) {
    OpenLevelAfter(0);
    UI::Instance()->Open(PanelId::Settings);
    // After a single frame the fade has barely begun, so the alpha must still be low; a shade that
    // appeared at once at 0.72 would fail here.
    Step();
    const Ref<Object> shade = Scenes::FindNamed("Settings")->Find("Shade");
    EXPECT_LT(shade->Get<Image>()->GetColor().a, 0.2f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(shade->Get<Image>()->GetColor().a, 0.72f);
    EXPECT_EQ(Scenes::FindNamed("Version")->Get<Text>()->GetText(), "Version 1.0.0");
}

}  // namespace
