/*
 * Turns the command line into a running game and an exit status. RunProgram parses the arguments,
 * installs the signal handlers and runs Play under a guard, whose answer picks the status. Play
 * takes the folder lock before it creates the application, opens the window, installs the game and
 * starts it, then hands over to the frame loop. That loop ends when the application asks to quit
 * or a signal has set the shared flag.
 */
#include "app/program.h"

#include <csignal>
#include <cstdlib>
#include <random>

#include <SDL.h>

#include "app/command_line.h"
#include "app/event_pump.h"
#include "app/frame_pacer.h"
#include "app/install_game.h"
#include "engine/audio/sound_device.h"
#include "engine/render/graphics.h"
#include "engine/storage/folder_lock.h"
#include "engine/text/localization.h"
#include "platform/device.h"
#include "platform/services.h"

using namespace engine;

namespace app {
namespace {

constexpr const char* GAME_NAME = "Shimra";
constexpr float ICON_SCALE = 0.5f;
constexpr int PAUSED_FRAME_RATE = 20;
/// A display that sets the pace itself is given a little room, so that the two clocks never fight over a frame.
constexpr double SYNCHRONISED_HEADROOM = 1.02;

// A signal handler may touch little more than a flag of this type, so it only sets it, and
// RunFrames looks at it between frames.
volatile std::sig_atomic_t isToldToEnd = false;

void EndInOrderOnSignals() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { isToldToEnd = true; });
}

/// Takes over a path that SDL has allocated.
std::filesystem::path AdoptPath(char* path, std::string_view what) {
    if (!path) throw std::runtime_error(fmt::format("{} cannot be found: {}", what, SDL_GetError()));
    // The returned path copies the characters before the temporary owner frees them at the end of
    // this statement.
    return std::unique_ptr<char, decltype(&SDL_free)>(path, &SDL_free).get();
}

LaunchOptions ChooseOptions(const CommandLine& commandLine, const Clock& clock) {
    const auto binaries = AdoptPath(SDL_GetBasePath(), "The game's own folder");
    LaunchOptions options{.assetRoots = {binaries / "assets", binaries / "baked"},
                          .dataDir = commandLine.dataDir,
                          .clock = &clock,
                          .seed = std::random_device()(),
                          .debugBuild = commandLine.debug};
    // SDL creates the folder that it returns, so it is asked only when the command line names
    // none.
    if (options.dataDir.empty())
        options.dataDir = AdoptPath(SDL_GetPrefPath("", GAME_NAME), "A place to save progress");
#ifndef NDEBUG
    options.debugBuild = true;
#endif
    return options;
}

void RunFrames(Application& application, Window& window) {
    FramePacer pacer;
    PointerTimes times;
    while (!isToldToEnd && !application.IsQuitRequested()) {
        PumpEvents(application, window, times);
        application.Frame(true);
        if (window.SwapInterval() != application.VSyncCount()) window.SetSwapInterval(application.VSyncCount());
        const double headroom = window.IsSynchronised() ? SYNCHRONISED_HEADROOM : 1;
        // With a target of 60 on a synchronised display the pacer is asked for 61.2 frames a
        // second, which leaves the waiting to the display.
        pacer.WaitForNextFrame(application.IsPaused() ? PAUSED_FRAME_RATE : application.TargetFrameRate() * headroom);
    }
}

void Play(const CommandLine& commandLine) {
    const SystemClock clock;
    const LaunchOptions options = ChooseOptions(commandLine, clock);
    // Declared before the application, the lock is destroyed after it, so the folder stays locked
    // while the application shuts down.
    const FolderLock lock(options.dataDir);
    if (lock.IsRefused()) {
        throw std::runtime_error(
            fmt::format("The game is already running on {}. Close that copy, or choose another folder with --data-dir.",
                        options.dataDir.string()));
    }

    Application application(options);
    Window& window = Graphics::OpenWindow({.title = GAME_NAME, .size = commandLine.windowSize});
    if (const auto icon = Assets::FindFile("images/app_icon.svg")) window.SetIcon(ReadPicture(*icon, ICON_SCALE));
    InstallGame(application);
    Localization::SetDeviceLanguage(platform::Get<platform::IDevice>().Locale());
    if (!SoundDevice::Current().OpenSpeakers()) Log::Info("There is no sound device, so the game plays silently");
    StartGame();
    RunFrames(application, window);
}

}  // namespace

int RunProgram(int argc, const char* const* argv) {
    const CommandLine commandLine = CommandLine::Parse(argc, argv);
    if (commandLine.exitStatus) return *commandLine.exitStatus;

    EndInOrderOnSignals();
    return Guarded([&] { Play(commandLine); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace app
