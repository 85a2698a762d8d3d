/*
 * Checks how the game adapts to the device: shadows by measured frame rate, rectangles by the
 * screen's unsafe margins, plus a few small UI helpers. The frame rate tests play a run on the
 * road and then read the stored average and the shadow setting. The others spawn a bare canvas and
 * compare positions, sizes and angles after a fixed time.
 */
#include "engine/render/graphics.h"
#include "engine/ui/fitters.h"
#include "foundation/utils/adaptive_quality.h"
#include "foundation/utils/extension_methods.h"
#include "foundation/utils/ui_helpers.h"
#include "support/play_test.h"

using namespace engine;

namespace {

using DeviceFitTest = PlayTest;
// The preference under which the measured average is stored.
constexpr const char* AVERAGE_FPS = Shimrea::Utils::AdaptiveQualitySettingFPS::KEY;

TEST_F(DeviceFitTest, TheFirstRunMeasuresTheFrameRate) {
    OpenRoadWith("");
    ASSERT_TRUE(bot.StartRun());
    RunFor(4.1);
    EXPECT_NEAR(Preferences::GetFloat(AVERAGE_FPS), 60, 1);
    EXPECT_TRUE(Graphics::ShadowsOn());
}

TEST_F(DeviceFitTest, ASlowDeviceLosesItsShadowsForGood) {
    OpenRoadWith("");
    ASSERT_TRUE(bot.StartRun());
    // 70 frames of 1/15 second are about 4.7 seconds, longer than the 4.1 after which a normal run
    // has its average stored.
    for (int frame = 0; frame < 70; ++frame) StepOnce(1.0 / 15);
    EXPECT_FALSE(Graphics::ShadowsOn());

    Launch();
    OpenLevelAfter(0);
    ASSERT_TRUE(bot.StartRun());
    // This run goes at normal speed again, so shadows that are off now come from what the first
    // run left behind, not from a new measurement.
    EXPECT_FALSE(Graphics::ShadowsOn());
}

TEST_F(DeviceFitTest, RectsKeepClearOfTheNotch) {
    Screen::SetDevicePixels({1080, 2400});
    Screen::SetUnsafeMargins(80, 40);
    const Ref<Object> canvas = Spawn(R"(
components: [Canvas]
children:
  - {name: Counter, components: [{Rect: {size: 100}}, TopOffsetSafeArea]}
  - {name: Top, components: [{Rect: {anchor: Fill}}, {SafeAreaSizeOffset: {_rt: ., _side: Top}}]}
  - {name: Bottom, components: [{Rect: {anchor: Fill}}, {SafeAreaSizeOffset: {_rt: ., _side: Bottom}}]}
)");
    Step();
    const auto rect = [&](const char* name) { return canvas->Find(name)->Get<Rect>(); };
    EXPECT_THAT(rect("Counter")->AnchoredPosition(), IsNear(Vec2(0, -96), 0.01f));
    EXPECT_THAT(rect("Top")->AnchoredPosition(), IsNear(Vec2(0, -40), 0.01f));
    // 2400 less the top margin of 80. The rectangle shrinks around its centre, so it also moves
    // down by half of that, 40; the bottom one gives up 40 and moves up 20.
    EXPECT_FLOAT_EQ(rect("Top")->Size().y, 2320);
    EXPECT_THAT(rect("Bottom")->AnchoredPosition(), IsNear(Vec2(0, 20), 0.01f));
    EXPECT_FLOAT_EQ(rect("Bottom")->Size().y, 2360);
}

TEST_F(DeviceFitTest, SmallHelpersDoTheirJobs) {
    const Ref<Object> canvas = Spawn(R"(
components: [Canvas]
children:
  - name: Fading
    components: [CanvasGroup, {FadeInCanvasGroup: {_canvasGroup: ., _alphaTarget: 1, _duration: 0.4, _delay: 0.5}}]
  - {name: Spinning, components: [{RotateRectTransform: {_speed: 90}}]}
  - {name: Yielding, components: [{CheckActiveButton: {_gameObject: ../Spinning}}]}
  - {name: Debug, components: [DisablerNonDebug]}
  - {name: Picture, components: [{Image: {sprite: sky/clouds}}, AspectFitter, {AspectRatioSize: {_bestAwardContent: .}}]}
)");
    const Ref<CanvasGroup> fading = canvas->GetInChildren<CanvasGroup>();
    RunFor(0.4);
    // The fade waits 0.5 seconds and lasts 0.4, so nothing shows at 0.4 and it is complete by 0.9,
    // before the second look at 1.0.
    EXPECT_EQ(fading->Alpha(), 0);
    RunFor(0.6);
    EXPECT_EQ(fading->Alpha(), 1);
    EXPECT_NEAR(canvas->Find("Spinning")->LocalEuler().z, 90, 0.1f);
    // It gives way because the object it watches, Spinning, is active.
    EXPECT_FALSE(canvas->Find("Yielding")->IsActive());
    EXPECT_FALSE(canvas->Find("Debug")->IsActive());
    const Vec2 clouds = Assets::Load<Sprite>("sky/clouds")->Size();
    EXPECT_FLOAT_EQ(canvas->GetInChildren<AspectFitter>()->Ratio(), clouds.x / clouds.y);
}

TEST(ExtensionMethodsTest, RemapClampsToEitherEnd) {
    EXPECT_EQ(ExtensionMethods::Remap(15, 0, 10, 0, 1), 1);
    // With the output range reversed the clamp still works on the input: 15 counts as 10, and 10
    // maps to 0.
    EXPECT_EQ(ExtensionMethods::Remap(15, 0, 10, 1, 0), 0);
    EXPECT_EQ(ExtensionMethods::Remap(5, 0, 10, 1, 0), 0.5f);
}

}  // namespace
