/*
 * Checks how window-system events become the game's pointer, time and quit state, by pushing
 * made-up SDL events through the real pump into a hidden window. A second group tests the
 * conversion of server timestamps by itself, with no window.
 */
#include "app/event_pump.h"

#include <SDL.h>

#include "engine/input/pointer.h"
#include "engine/render/graphics.h"
#include "support/game_test.h"

using namespace engine;

namespace {

class EventPumpTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Graphics::OpenWindow({.size = {270, 480}, .hidden = true});
        // Events caused by opening the window are collected and thrown away, so that each test
        // sees only those it sends.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        app::PumpEvents(App(), *Graphics::GetWindow(), times);
        // The step lets the game take in what was pumped, so a test can check the result right
        // after Send.
        Step();
    }
    void PressButton(Uint8 button, int x, int y) {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
    }

    app::PointerTimes times;
};

TEST_F(EventPumpTest, TheLeftButtonIsTheFingerInLogicalPixels) {
    PressButton(SDL_BUTTON_RIGHT, 0, 0);
    EXPECT_FALSE(Pointer::IsDown());
    PressButton(SDL_BUTTON_LEFT, 135, 20);
    EXPECT_TRUE(Pointer::IsDown());
    // The window is 270 x 480 and a logical pixel is a quarter of a window pixel, counted from the
    // bottom: 135 * 4 = 540 and (480 - 20) * 4 = 1840.
    EXPECT_EQ(Pointer::Position(), Vec2(540, 1840));
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 0, .y = 480}});
    EXPECT_EQ(Pointer::Position(), Vec2(0, 0));
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
    EXPECT_FALSE(Pointer::IsDown());
}

TEST_F(EventPumpTest, AReportWithoutATimeOfItsOwnIsTakenAsPumped) {
    const double pumped = clock.Real();
    PressButton(SDL_BUTTON_LEFT, 10, 10);
    EXPECT_EQ(Pointer::DownSeconds(), pumped);
}

TEST(PointerTimesTest, TheServersTimeIsPlacedByTheSmallestLagAndNeverAfterThePumpNorBeforeTheLast) {
    app::PointerTimes times;
    // The first is placed where it was pumped; the second comes 26 ms sooner after the server's time, and that lag,
    // the smallest, places the rest.
    EXPECT_DOUBLE_EQ(times.FromServer(1000, 100.030), 100.030);
    EXPECT_DOUBLE_EQ(times.FromServer(1040, 100.044), 100.044);
    // The smallest lag so far is 100.044 - 1.040 = 99.004 s, so 1050 ms lands at 1.050 + 99.004 =
    // 100.054, though it was pumped at 100.066.
    EXPECT_DOUBLE_EQ(times.FromServer(1050, 100.066), 100.054);
    EXPECT_DOUBLE_EQ(times.FromServer(1050, 100.067), 100.054) << "two in one millisecond";
    // A report without a time of its own, pumped late, and one of the server's after it.
    EXPECT_DOUBLE_EQ(times.TimeOf(100.2), 100.2);
    // The lag alone would give 1.060 + 99.004 = 100.064, which lies before the last report, so the
    // result is held at 100.2.
    EXPECT_DOUBLE_EQ(times.FromServer(1060, 100.3), 100.2);
    // Across the wrap of the server's 32-bit milliseconds.
    app::PointerTimes wrapping;
    wrapping.FromServer(0xFFFFFFF0u, 5.0);
    // From 0xFFFFFFF0 to 0x10 is 32 ms across the wrap, hence 5.0 + 0.032.
    EXPECT_DOUBLE_EQ(wrapping.FromServer(0x10u, 6.0), 5.032);
}

TEST_F(EventPumpTest, LosingTheWindowStopsTimeAndLiftsTheFinger) {
    PressButton(SDL_BUTTON_LEFT, 10, 10);
    const float before = Time::Now();
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    RunFor(5);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    // The five seconds without focus don't count; only the step after focus returns adds a frame.
    // No button-up was sent, so it is the loss of focus that released the pointer.
    EXPECT_NEAR(Time::Now(), before + FRAME, 1e-4);
    EXPECT_FALSE(Pointer::IsDown());

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(App().IsQuitRequested());
}

}  // namespace
