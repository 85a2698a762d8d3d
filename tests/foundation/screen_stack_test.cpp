/*
 * Checks the stack of screens kept by UI: opening, going back, passing values, waiting for a close
 * and reporting screens it does not have. The fixture builds a canvas with two screens already in
 * it and two more that exist as templates until opened. Tests move through the stack and compare
 * the names of the active children, so a leftover screen shows up as an extra name. Routines and
 * destroyed objects need a frame to finish, which is why some checks follow a Step.
 */
#include "foundation/ui/ui.h"
#include "support/game_test.h"

using namespace engine;
using enum PanelId;
using testing::ElementsAre;

namespace {

// Writes down when it is enabled and which values it receives, so one string shows the order of
// both.
struct Reader : Component, IDataConsumer {
    void Enabled() override { heard += "on;"; }
    void SetData(const IDataProvider& data) override {
        heard += fmt::format("{} {} {};", data.GetData<int>(), data.GetData<bool>(), data.GetData<float>());
    }
    std::string heard;
};

class ScreenStackTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The component must be registered before a template that names it is spawned, and the
        // templates must be written before the UI that lists them.
        App().Register<Reader>();
        WriteAsset("templates/win.yaml", "{name: Win, active: false, components: [{Panel: {_id: WinPanel}}, Reader]}");
        WriteAsset("templates/store.yaml", "{name: Store, components: [{DestroyablePanelExample: {_id: G}}]}");
        canvas = Spawn(R"(
components: [{UI: {_initPanelId: StartPanel, _canvasPanels: [./Start, ./Play], _prefabPanels: [win, store]}}]
children:
  - {name: Start, active: false, components: [{Panel: {_id: StartPanel}}]}
  - {name: Play, active: false, components: [{Panel: {_id: GamePlayPanel}}]}
)");
        ui = UI::Instance();
    }

    std::string Shown() const {
        std::string names;
        for (const auto& child : canvas->Children()) names += child->IsActive() ? child->Name() : "";
        return names;
    }

    Ref<Object> canvas;
    Ref<UI> ui;
};

TEST_F(ScreenStackTest, OpeningAScreenFurtherDownDropsThoseAboveIt) {
    EXPECT_EQ(Shown(), "Start");
    ui->Open(GamePlayPanel);
    ui->Open(WinPanel);
    EXPECT_EQ(Shown(), "Win");
    EXPECT_EQ(ui->GetPreviousPanelId(), GamePlayPanel);
    // The screen is already in the stack below Win, so Win is dropped rather than covered. One
    // Back therefore leads to Start, and the second finds nothing further down and leaves Start
    // open.
    ui->Open(GamePlayPanel);
    EXPECT_EQ(Shown(), "Play");
    ui->Back();
    ui->Back();
    EXPECT_EQ(Shown(), "Start");
    ui->Open(WinPanel);
    EXPECT_EQ(canvas->ChildCount(), 3) << "a template is copied once";
}

TEST_F(ScreenStackTest, AScreenIsOnBeforeItGetsItsValuesWhichAreFoundByExactType) {
    ui->Open(WinPanel, DataProvider(5, true, 6));
    ui->Open(WinPanel, DataProvider(false));
    ui->Open(WinPanel);
    // The 6 is an int, so the request for a float gets 0 and the request for an int gets the first
    // one, 5. Opening the screen again does not enable it again, and opening it without values
    // sends none.
    EXPECT_EQ(canvas->GetInChildren<Reader>()->heard, "on;5 true 0;0 false 0;");
}

TEST_F(ScreenStackTest, ADestroyableScreenIsMadeAgainEvenInTheFrameItWasCovered) {
    ui->Open(Store);
    // With 1 the covered screen has a frame in which to go away; with 0 Back comes in the same
    // frame. Either way the old object must be gone and a new Store shown.
    for (const int framesCovered : {1, 0}) {
        const Ref<Object> before = canvas->Find("Store");
        ui->Open(GamePlayPanel);
        Step(framesCovered);
        ui->Back();
        Step();
        EXPECT_FALSE(before);
        EXPECT_EQ(Shown(), "Store");
    }
}

TEST_F(ScreenStackTest, AnUnknownIdHidesTheCurrentScreenAndIsAnnounced) {
    std::vector<PanelId> changes;
    ui->OnPanelChanged.Add([&](PanelId id) { changes.push_back(id); });
    ui->Open(Prize);
    EXPECT_EQ(Shown(), "");
    // A single panel is shown outside the stack: the current id stays StartPanel and no change is
    // announced.
    ui->CreateSinglePanel(WinPanel);
    EXPECT_EQ(Shown(), "Win");
    EXPECT_EQ(ui->CurrentPanelId(), StartPanel);
    EXPECT_THAT(changes, ElementsAre(Prize));
}

TEST_F(ScreenStackTest, AWaitEndsWhenTheScreenBelowIsBackAndNeverOnceTheStackIsGone) {
    const RoutineHandle closed = StartDetachedTask(ui->OpenAndWaitClose(WinPanel));
    Step(3);
    ui->Back();
    // The wait looks at the stack once a frame, so it is still running right after Back and ends
    // on the next Step.
    EXPECT_TRUE(closed.IsRunning());
    Step();
    EXPECT_FALSE(closed.IsRunning());

    const RoutineHandle orphaned = StartDetachedTask(ui->OpenAndWaitClose(WinPanel));
    canvas->Destroy();
    Step(3);
    // Whatever follows the wait must not run once the canvas is destroyed, so the routine stays
    // suspended instead of ending.
    EXPECT_TRUE(orphaned.IsRunning());
}

TEST_F(ScreenStackTest, ButtonsOpenScreensAndGoBack) {
    const auto buttons = Spawn(R"(
components: [Canvas]
children:
  - name: Open
    components: [{Rect: {size: 200, at: [0, 300]}}, Image, {OpenPanelById: {_id: WinPanel}}, {Button: {onClick: OpenPanelById.OnClick}}]
  - {name: Back, components: [{Rect: {size: 200}}, Image, Button, ButtonBackUI]}
)");
    Step();
    EXPECT_TRUE(TapOn(buttons->Find("Open")));
    EXPECT_EQ(Shown(), "Win");
    EXPECT_TRUE(TapOn(buttons->Find("Back")));
    EXPECT_EQ(Shown(), "Start");
}

TEST_F(ScreenStackTest, MissingScreensAreLoggedAndChangeNothing) {
    ui->CreateSinglePanel(Fade);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Fade")));

    const auto empty = Spawn("components: [{UI: {_prefabPanels: [win]}}]")->Get<UI>();
    // A second UI does not take the place of the first as the shared instance.
    EXPECT_EQ(UI::Instance(), ui);
    empty->Back();
    EXPECT_EQ(empty->CurrentPanelId(), Loading);
    EXPECT_FALSE(StartDetachedTask(empty->OpenAndWaitClose(WinPanel)).IsRunning());
    EXPECT_EQ(empty->Owner().ChildCount(), 0);
    // Back, CurrentPanelId and OpenAndWaitClose each log this once on a UI with no open screen.
    // The wait ends at once and does not even copy the template it was asked for.
    EXPECT_EQ(CountLogged("No screen is open"), 3);
}

}  // namespace
