#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/bot/bot.h"

namespace playtest {

using Json = nlohmann::ordered_json;

struct Options {
    std::filesystem::path dataDir;  ///< A fresh temporary folder when empty.
    std::filesystem::path shots;    ///< No pictures are taken when empty.
    std::string remote;             ///< JSON that replaces the folder's remote values, unless empty.
    std::uint64_t seed = 1;
    std::array<int, 2> size{540, 960};  ///< Of the screen, in device pixels.
    std::string locale = "en";          ///< The device's.
    std::string switchTo;               ///< The code of a language to pick in the settings, once the game has begun.
    bool debug = false;                 ///< With the tester's panels.
};

/// The game, the bot and the report of one command.
class Session : public Sandbox {
public:
    explicit Session(const Options& given);

    /// Accepts the consent screens, sets the count of completed levels, and relaunches so that the folder's remote
    /// values apply; then picks the language asked for. Says whether the start screen is showing.
    [[nodiscard]] bool Begin(int levelsComplete);
    /// Quits, launches again and asks for the first scene.
    void Relaunch();

    /// Prints one line about a step.
    void Report(const Json& step);
    bool TakesShots() const { return !_given.shots.empty(); }
    bool SwitchesLanguage() const { return !_given.switchTo.empty(); }
    /// Taps a control as soon as it can be reached; logs an error if it never can.
    bool TapControl(std::string_view control);
    /// Saves NAME.png, if pictures were asked for.
    void Shot(std::string_view name);
    /// Lets a screen pop in for SECONDS, then draws one frame, saves it as PICTURE.png and reports STEP.
    void Settle(double seconds, std::string_view picture, const Json& step);
    /// Quits the game and prints the last line. Gives the exit status.
    int End(bool gotThere);

    bot::Bot bot{*this};
    /// What a command adds to the last line.
    Json summary = Json::object();

private:
    void Install(engine::Application& application) override;
    /// In the settings, as a player does, who then covers the list of languages again and closes them.
    bool PickLanguage(const std::string& code);
    void ReportErrors();
    /// Logs each control that the tester's tools hide, once.
    void CheckToolsAreOutOfTheWay();

    Options _given;
    int _errorCount = 0;
    std::set<std::string> _toolsInTheWay;
};

}  // namespace playtest
