/*
 * Runs the game on behalf of one command and prints what happens as JSON lines. The constructor
 * prepares the folders, Begin brings up the start screen with the wanted progress, and Report
 * prints pending errors ahead of each step. End must come last: it quits, collects the remaining
 * errors and succeeds only if the command did and no error was counted.
 */
#include "session.h"

#include <fstream>

#include "app/install_game.h"
#include "engine/text/localization.h"
#include "engine/ui/rect.h"
#include "foundation/saves/saves.h"
#include "support/bot/tools_in_the_way.h"

namespace playtest {
namespace {

constexpr double LOOK_SECONDS = 0.5;

void Print(const Json& line) {
    // An indent of -1 keeps the object on one line, and invalid UTF-8 is replaced where it would
    // otherwise throw.
    fmt::print("{}\n", line.dump(-1, ' ', false, Json::error_handler_t::replace));
    // Flushed per line, so that a reader on a pipe sees each step at once and a crash does not
    // lose it.
    std::fflush(stdout);
}

}  // namespace

Session::Session(const Options& given) : _given(given) {
    options.seed = given.seed;
    options.debugBuild = given.debug;
    // Without a folder from the command line, the one already in the sandbox's options stays.
    if (!given.dataDir.empty()) options.dataDir = given.dataDir;
    std::filesystem::create_directories(options.dataDir);
    if (TakesShots()) std::filesystem::create_directories(_given.shots);
    // Needs the folder created above; the temporary stream closes the file at the end of this
    // statement.
    if (!given.remote.empty()) std::ofstream(options.dataDir / "remote-config.json") << given.remote;
}

void Session::Install(engine::Application& application) {
    app::InstallGame(application);
    engine::Screen::SetDevicePixels({_given.size[0], _given.size[1]});
    engine::Localization::SetDeviceLanguage(_given.locale);
}

void Session::Relaunch() {
    Launch();
    app::StartGame();
}

bool Session::Begin(int levelsComplete) {
    Relaunch();
    if (!bot.ReachStartScreen()) return false;
    // Set between the two launches, so that the second one starts from this progress.
    Saves::LevelComplete.SetValue(levelsComplete);
    Relaunch();
    return bot.ReachStartScreen() && (!SwitchesLanguage() || PickLanguage(_given.switchTo));
}

bool Session::TapControl(std::string_view control) {
    // The tap is itself the condition, so it is tried again until it succeeds or the wait ends.
    if (RunUntil([&] { return bot.TapNamed(control); })) return true;
    engine::Log::Error("'{}' cannot be tapped", control);
    return false;
}

bool Session::PickLanguage(const std::string& code) {
    const std::vector<engine::Language>& languages = engine::Localization::Languages();
    const auto language = std::ranges::find(languages, code, &engine::Language::code);
    if (language == languages.end()) {
        engine::Log::Error("There is no language '{}'", code);
        return false;
    }
    // Read before anything is tapped, as it decides both how to reach the picker and whether the
    // list has to be covered again.
    const bool wasCovered = Saves::LocalizationPanel.Value() == 0;
    if (!TapControl("Settings") || (wasCovered && !TapControl("LanguageButton")) || !TapControl("Picker") ||
        !TapControl(language->nativeName)) {
        return false;
    }
    // As long as a player takes to see the pick, which the game announces a moment later.
    RunFor(LOOK_SECONDS);
    if (wasCovered) {
        // The list covers the button but for its globe.
        const engine::Ref<engine::Object> globe = engine::Scenes::FindNamed("LanguageButton")->Find("Globe");
        Tap(engine::Rect::Of(*globe).ScreenCenter());
    }
    return TapControl("Close");
}

void Session::Report(const Json& step) {
    // Comes before ReportErrors so that what it logs is printed ahead of this step.
    if (_given.debug) CheckToolsAreOutOfTheWay();
    ReportErrors();
    Print(step);
}

void Session::CheckToolsAreOutOfTheWay() {
    for (const std::string& covering : bot::ToolsInTheWay()) {
        if (_toolsInTheWay.insert(covering).second) engine::Log::Error("The tester's {}", covering);
    }
}

void Session::ReportErrors() {
    for (const std::string& error : TakeErrors()) {
        ++_errorCount;
        Print({{"error", error}});
    }
}

void Session::Shot(std::string_view name) {
    if (TakesShots()) Screenshot(_given.shots / fmt::format("{}.png", name));
}

void Session::Settle(double seconds, std::string_view picture, const Json& step) {
    RunFor(seconds);
    // A video decodes only the frames that are drawn.
    drawsFrames = TakesShots();
    Step();
    drawsFrames = false;
    Shot(picture);
    Report(step);
}

int Session::End(bool gotThere) {
    // Quitting first lets errors from the shutdown count too.
    Quit();
    ReportErrors();
    const bool ok = gotThere && _errorCount == 0;
    Json last{{"ok", ok}, {"errors", _errorCount}};
    // Merged last, so a summary key named "ok" or "errors" would replace the printed value, though
    // not the exit status.
    last.update(summary);
    Print(last);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace playtest
