/*
 * Builds small canvases from YAML, runs a frame and compares where the rects end up. Positions are
 * in canvas units from the bottom left with y upwards, and the canvas is 1080 by 1920 until a test
 * changes the screen. Most tests read the rects, and the last one reads the captured picture,
 * which also covers masks, fills and the canvas modes.
 */
#include "engine/ui/layout.h"

#include "engine/render/graphics.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class LayoutTest : public EngineTest {
protected:
    // The children follow "children:" directly, so they start with a line break and an indented
    // list, or are " []" for none. The step lays them out before anything is measured.
    void Show(const std::string& children) {
        canvas = Spawn("components: [Canvas]\nchildren:" + children);
        Step();
    }
    Ref<Rect> RectAt(const char* path) { return canvas->Find(path)->Get<Rect>(); }

    Ref<Object> canvas;
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndTheSafeArea) {
    Show(R"(
  - name: Safe
    components: [SafeArea]
    children:
      - {name: Corner, components: [{Rect: {anchor: TopRight, at: [-100, -50], size: 80}}]}
      - {name: Bar, components: [{Rect: {anchor: BottomEdge, margin: [40, 0], pivot: [0.5, 0], size: [0, 150]}}]})");
    // The corner is at (1080 - 100, 1920 - 50). The bar loses its margin of 40 on both sides: 1080
    // - 80 = 1000.
    EXPECT_THAT(RectAt("Safe/Corner")->ScreenCenter(), IsNear(Vec2(980, 1870), 0.01f));
    EXPECT_EQ(RectAt("Safe/Bar")->Size(), Vec2(1000, 150));

    Screen::SetDevicePixels({540, 1200});
    Screen::SetUnsafeMargins(120, 60);
    Step();
    // The canvas is now 1080 by 2400. The top margin gives 2400 - 120 - 50 = 2230, and the bar,
    // 150 high, is centred at 60 + 75 = 135.
    EXPECT_THAT(RectAt("Safe/Corner")->ScreenCenter(), IsNear(Vec2(980, 2230), 0.01f));
    EXPECT_THAT(RectAt("Safe/Bar")->ScreenCenter(), IsNear(Vec2(540, 135), 0.01f));

    Screen::SetDevicePixels({600, 800});
    Step();
    // At 1080 wide it would be just 1440 high, so the height is held at 1920 instead: 800 * 2.4 =
    // 1920 and 600 * 2.4 = 1440.
    EXPECT_EQ(canvas->Get<Canvas>()->Size(), Vec2(1440, 1920)) << "a short screen widens the canvas";
}

TEST_F(LayoutTest, ScreensOpenedInPhysicsStepsStayWhereTheyArePlaced) {
    // One a step, so that they are first drawn at many points between two steps.
    struct Opener : Component {
        void PhysicsStep() override { Instantiate(*screen, {.parent = Owner()})->SetActive(true); }
        Ref<Object> screen;
    };
    Show(" []");
    canvas->Add<Opener>()->screen = Spawn(R"(
active: false
components: [{Rect: {size: 680}}]
children: [{name: Icon, components: [{Rect: {anchor: Left, at: [103.7, 12], size: 80}}]}])");
    Step(20);
    // Without enough copies the loop below would pass while checking little or nothing.
    ASSERT_GT(canvas->ChildCount(), 10);
    for (int index = 0; index < canvas->ChildCount(); ++index) {
        EXPECT_THAT(Rect::Of(canvas->Child(index).Child(0)).AnchoredPosition(), IsNear(Vec2(103.7f, 12), 0.01f));
    }
}

TEST_F(LayoutTest, MovesCopiesAndNewParentsAgreeWithTheAnchoredPosition) {
    Show(R"(
  - {name: Box, components: [{Rect: {at: [100, 0], size: 200}}]}
  - {name: "Dot{n}", repeat: {count: 2, step: [30, 0, 0]}, components: [{Rect: {anchor: Top, at: [0, -60]}}]})");
    const auto dot = RectAt("Dot2");
    EXPECT_EQ(dot->AnchoredPosition(), Vec2(30, -60));
    EXPECT_EQ(Instantiate(dot, {canvas})->ScreenCenter(), dot->ScreenCenter());

    dot->Owner().SetPosition({540, 1000, 0});
    // The dot hangs from the middle of the top edge, (540, 1920), so y is 1000 - 1920 = -920. It
    // is read without a step in between.
    EXPECT_EQ(dot->AnchoredPosition(), Vec2(0, -920));
    dot->Owner().SetParent(canvas->Find("Box"));
    Step();
    // A new parent changes what the dot is anchored to, but not where it is on the screen.
    EXPECT_EQ(dot->ScreenCenter(), Vec2(540, 1000));
    TweenAnchoredPosition(dot, {0, 0}, 0.1f);
    RunFor(0.2);
    // The box is centred at (640, 960) and is 200 high, so the middle of its top edge is (640,
    // 1060).
    EXPECT_EQ(dot->ScreenCenter(), Vec2(640, 1060));
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAndCloseGaps) {
    Show(R"(
  - name: List
    components: [{Rect: {anchor: Top, pivot: [0.5, 1], size: [400, 0]}}, {ColumnLayout: {fit: true, stretch: true, spacing: 10, padding: 20}}]
    children:
      - name: Grid
        components: [{GridLayout: {cell: 100, spacing: 20, fit: true, align: TopLeft}}]
        children: [{name: "Cell{n}", repeat: {count: 4}, components: [Rect]}]
      - {name: Footer, components: [Rect, {LayoutElement: {preferredSize: [0, 50]}}]})");
    // The padding leaves 360 of the width, enough for three cells (340) but not four (460). Two
    // rows make the grid 220 high, and the list 20 + 220 + 10 + 50 + 20 = 320. Its height thus
    // depends on the grid's, which depends on the width the list gives it, all within one step.
    EXPECT_EQ(RectAt("List")->Size(), Vec2(400, 320));
    EXPECT_EQ(RectAt("List/Grid/Cell4")->ScreenCenter(), Vec2(410, 1730));

    canvas->Find("List/Grid/Cell1")->SetActive(false);
    canvas->Find("List/Footer")->SetSiblingIndex(0);
    Step();
    EXPECT_EQ(RectAt("List")->Size(), Vec2(400, 200));
    // Three cells now fill one row below the footer, with the fourth cell last: x is 360 + 240 +
    // 50 and y is 1920 - 20 - 50 - 10 - 50.
    EXPECT_EQ(RectAt("List/Grid/Cell4")->ScreenCenter(), Vec2(650, 1790));
}

TEST_F(LayoutTest, WhatIsSwitchedOnIsLaidOutForThoseWhoMeasureItAsTheyAreEnabled) {
    struct Measurer : Component {
        void Enabled() override {
            Layout::ArrangeAll();
            heights.push_back(Rect::Of(*Owner().Find("List")).Size().y);
        }
        std::vector<float> heights;
    };
    Show(R"(
  - name: Board
    active: false
    children:
      - name: List
        components: [{Rect: {size: [400, 0]}}, {ColumnLayout: {fit: true}}]
        children: [{name: "Row{n}", repeat: {count: 3}, components: [{Rect: {size: [400, 100]}}]}])");
    const Ref<Object> board = canvas->Find("Board");
    // Added while the board is off, so Enabled first runs when the board is switched on.
    const Ref<Measurer> measurer = board->Add<Measurer>();
    board->SetActive(true);
    board->SetActive(false);
    // Changed while the board is off, so a height kept from the first time would show up as a
    // second 300.
    board->Find("List/Row3")->SetActive(false);
    board->SetActive(true);
    EXPECT_THAT(measurer->heights, testing::ElementsAre(300, 200)) << "switched on first, and again";
}

TEST_F(LayoutTest, FillsMasksGroupsAndCanvasModesReachThePicture) {
    Spawn(R"(
children:
  - {name: Camera, components: [{Camera: {main: true, background: Color, color: black}}]}
  - {position: [0, 0, 10], rotation: [0, 90, 0], components: [{WorldCanvas: {faceCamera: true}}, {WorldSprite: {color: "#00FFFF"}}]}
  - components: [{Canvas: {mode: Camera, camera: /Camera}}]
    children: [{components: [{Rect: {anchor: TopRight, size: 400}}, {Image: {color: "#FF00FF"}}]}])");
    Show(R"(
  - components: [{Rect: {anchor: BottomLeft, pivot: 0, size: 200}}, {Image: {color: "#FF0000", fillAmount: 0.5}}]
  - components: [{Rect: {anchor: Bottom, at: [0, 100], size: 200}}, {Image: {color: "#00FF00", fill: Clockwise, fillAmount: 0.3}}]
  - components: [{Rect: {anchor: TopLeft, size: 400}}, Mask, {CanvasGroup: {alpha: 0.5}}]
    children: [{components: [{Rect: {size: 800}}, Mask, Image]}])");
    const Picture picture = Graphics::Capture();
    // The points come in pairs inside and outside a shape. A clockwise fill of 0.3 covers 108
    // degrees from the top: (590, 150) lies at 45 degrees and is green, (560, 30) at about 164 and
    // is black. The mask ends at x = 200, so its child, which reaches 400, is cut off before (300,
    // 1820). The cyan sprite is turned edge-on and shows because its canvas faces the camera.
    const std::pair<glm::ivec2, Vec3> samples[] = {
        {{50, 100}, {1, 0, 0}},   {{150, 100}, {0, 0, 0}},   {{590, 150}, {0, 1, 0}},  {{490, 150}, {0, 0, 0}},
        {{560, 30}, {0, 0, 0}},   {{100, 1820}, Vec3(0.5f)}, {{300, 1820}, {0, 0, 0}}, {{590, 960}, {0, 1, 1}},
        {{900, 1740}, {1, 0, 1}}, {{860, 1740}, {0, 0, 0}},
    };
    for (const auto& [point, color] : samples) {
        // The picture has half the canvas's resolution and counts its rows from the top, so (50,
        // 100) is read at (25, 910).
        EXPECT_THAT(Vec3(picture.At(point.x / 2, (1920 - point.y) / 2)) / 255.0f, IsNear(color, 0.05f))
            << point.x << ", " << point.y;
    }
}

}  // namespace
