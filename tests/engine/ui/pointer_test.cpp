/*
 * Plays touches against small canvases and checks what the UI makes of them: clicks, hit tests,
 * scrolling, joystick tilt and slider values. Each test builds its canvas through Show, which also
 * hooks one shared click counter to the buttons it finds. Touches then go in at screen positions,
 * and the results are read back from the pointer, the controls or that counter.
 */
#include "engine/input/pointer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr Vec2 MIDDLE{540, 960};

class PointerTest : public EngineTest {
protected:
    // The text is glued straight onto "children:", so pass a flow list with a leading space or a
    // block list that begins on a new line.
    void Show(const std::string& children) {
        canvas = Spawn("components: [Canvas, CanvasGroup]\nchildren:" + children);
        for (const auto& button : canvas->GetAllInChildren<Button>()) button->onClick.Add([this] { ++clicks; });
        Step();
    }

    Ref<Object> canvas;
    int clicks = 0;
};

TEST_F(PointerTest, ATapWithinOneFrameIsSeenDownAndThenUp) {
    Show(" [{template: ui/kit/button}]");
    Pointer::Press(MIDDLE);
    Pointer::Release(MIDDLE);
    Step();
    // Press and release both came before this frame, yet the release is held back until the next
    // one, so code that polls once a frame misses neither.
    EXPECT_TRUE(Pointer::WentDown() && Pointer::IsDown() && IsPointerOverUi());
    Step();
    EXPECT_TRUE(Pointer::WentUp());
    EXPECT_FALSE(Pointer::IsDown() || IsPointerOverUi());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, SlidingOffPausingOrLosingTheButtonIsNoClick) {
    Show(" [{template: ui/kit/button}]");
    Press(MIDDLE);
    DragTo({540, 100});
    Release();

    Press(MIDDLE);
    // No Release follows here: the pause itself has to drop the press.
    App().SetPaused(true);
    App().SetPaused(false);
    Step();
    EXPECT_FALSE(Pointer::IsDown());

    Press(MIDDLE);
    canvas->Find("Button")->Destroy();
    Step();
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, OnlyWhatBlocksCoversAButtonAndGroupsLockOrHideIt) {
    Show(" [{template: ui/kit/button}, {components: [Image]}, {template: ui/kit/shade, active: false}]");
    const auto button = canvas->Find("Button");
    const auto group = canvas->Get<CanvasGroup>();
    EXPECT_TRUE(TapOn(button));
    EXPECT_FALSE(UiAt({10, 10}));

    group->SetInteractable(false);
    Tap(MIDDLE);
    // A locked group still catches the pointer, so the hit test finds the button while the tap
    // target is empty.
    EXPECT_EQ(UiAt(MIDDLE), button);
    EXPECT_FALSE(TapTargetAt(MIDDLE));
    group->SetInteractable(true);

    canvas->Find("Shade")->SetActive(true);
    EXPECT_EQ(UiAt(MIDDLE, canvas->Find("Shade").Get()), button) << "what the shade hides";
    Tap(MIDDLE);
    group->SetBlocksPointer(false);
    EXPECT_FALSE(UiAt(MIDDLE));
    // The one click is TapOn's; the taps on the locked and on the shaded button add none.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ACameraCanvasIsHitWhereItIsSeenAndLiesBehindOverlays) {
    const auto world = Spawn(R"(
children:
  - {name: Camera, position: [30, 200, -40], rotation: [40, 25, 0], components: [Camera]}
  - components: [{Canvas: {mode: Camera, camera: /Camera, order: 9}}]
    children: [{template: ui/kit/button, with: {anchor: Bottom, at: [0, 200], size: [600, 200]}}])");
    Show(" [{template: ui/kit/shade, with: {Rect.anchor: [0.5, 0, 1, 1]}}]");
    // The button is 600 wide around x 540, which puts its left edge at 240: 245 hits and 235
    // misses, however the camera is turned.
    EXPECT_EQ(UiAt({245, 295}), world->Find("**/Button"));
    EXPECT_FALSE(UiAt({235, 295}));
    // The shade covers x from 540 up and wins at 600, although the camera canvas behind it has
    // order 9.
    EXPECT_EQ(UiAt({600, 200}), canvas->Find("Shade"));
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingAndSpringsBackFromTheEnd) {
    Show(R"(
  - components: [{Rect: {size: 600}}, Mask, {ScrollView: {content: ./Content}}]
    children:
      - name: Content
        components: [{Rect: {anchor: TopEdge, pivot: [0.5, 1], size: [0, 1000]}}]
        children: [{template: ui/kit/button, with: {anchor: Fill, size: 0}}])");
    const auto content = canvas->GetInChildren<ScrollView>()->Content();
    EXPECT_FALSE(UiAt({540, 500})) << "masked";
    Press(MIDDLE);
    DragTo(MIDDLE + Vec2(5, 5));
    Release();
    EXPECT_EQ(clicks, 1);

    Press(MIDDLE);
    DragTo(MIDDLE + Vec2(90, 200), 4);
    EXPECT_THAT(content->AnchoredPosition(), IsNear(Vec2(0, 200), 0.01f));
    Release();
    RunFor(2);
    // The content is 1000 tall in a view of 600, so its scrolling ends at 400, where the glide
    // comes to rest.
    EXPECT_EQ(content->AnchoredPosition(), Vec2(0, 400));
    EXPECT_EQ(clicks, 1);

    Press(MIDDLE);
    DragTo(MIDDLE - Vec2(0, 100), 2);
    Release();
    content->SetAnchoredPosition({0, 777});
    RunFor(1);
    EXPECT_EQ(content->AnchoredPosition(), Vec2(0, 777)) << "code takes over from the glide";
}

TEST_F(PointerTest, TheJoystickStartsUnderTheFingerAndFollowsIt) {
    Show(" [{template: ui/kit/joystick}]");
    const auto joystick = canvas->GetInChildren<Joystick>();
    Press({300, 500});
    DragTo({300, 570});
    EXPECT_THAT(joystick->Direction(), IsNear(Vec2(0, 0.5f), 0.001f));
    DragTo({900, 500});
    EXPECT_THAT(joystick->Direction(), IsNear(Vec2(1, 0), 0.001f));
    DragTo({690, 500});
    // A drag of 70 gave one half, so full tilt is 140. At x 900 the finger pulled the centre along
    // to 760 (900 - 140); 690 lies 70 left of that, hence -0.5.
    EXPECT_THAT(joystick->Direction(), IsNear(Vec2(-0.5f, 0), 0.001f));
    Release();
    EXPECT_EQ(joystick->Direction(), Vec2(0));
}

TEST_F(PointerTest, ControlsHandTheirNewValueToBindings) {
    Show(R"(
  - {template: ui/kit/slider, with: {min: 10, max: 30, value: 10, size: [490, 130]}}
  - {template: ui/kit/toggle, with: {at: [0, 400], onChanged: ../Slider:Slider.SetInteractable}})");
    const auto slider = canvas->GetInChildren<Slider>();
    Tap({640, 960});
    // 25 is three quarters of the way from 10 to 30. The tap is 100 right of the middle, so the
    // usable travel is 400, less than the slider's width of 490.
    EXPECT_NEAR(slider->Value(), 25, 0.01f);
    ASSERT_TRUE(TapOn(canvas->Find("Toggle")));
    EXPECT_TRUE(canvas->Find("Toggle/Off")->IsActive());
    Tap(MIDDLE);
    EXPECT_NEAR(slider->Value(), 25, 0.01f);
}

}  // namespace
