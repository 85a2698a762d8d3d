/*
 * Parses the command line, runs the one chosen command in its own session and turns the outcome
 * into the exit status. Each Command becomes a subcommand whose numbers land in a vector of its
 * own, and its final callback passes them to Play. The command therefore runs inside the parse
 * step of main, not after it.
 */
#include <CLI/CLI.hpp>

#include "commands.h"

using namespace playtest;

namespace {

std::vector<Command> AllCommands() {
    std::vector<Command> commands;
    commands.push_back(LevelsCommand());
    commands.push_back(MonkeyCommand());
    commands.push_back(TourCommand());
    commands.push_back(BenchCommand());
    commands.push_back(GymCommand());
    commands.push_back(DebugCommand());
    commands.push_back(HoldingCommand());
    commands.push_back(KillsCommand());
    return commands;
}

int Play(const Command& command, const std::vector<int>& arguments, const Options& options) {
    Session session(options);
    // Stays false if the command is cut short by an exception, so that End cannot report success.
    bool gotThere = false;
    engine::Guarded([&] { gotThere = command.play(session, arguments); });
    return session.End(gotThere);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App parser("Plays Shimra without a person, and prints a JSON line for each step.", "playtest");
    parser.failure_message(CLI::FailureMessage::help);
    // Exactly one command must be given; fallthrough lets the shared options also follow it, as in
    // "levels 1 3 --seed 7".
    parser.require_subcommand(1)->fallthrough();
    parser.add_option("--data-dir", options.dataDir, "Where progress is saved (a fresh folder)")->type_name("DIR");
    parser.add_option("--remote", options.remote, "Remote values (those in the data folder)")->type_name("JSON");
    parser.add_option("--seed", options.seed, "Of the game's random numbers (1)")->type_name("N");
    parser.add_option("--shots", options.shots, "Where pictures go (none are taken)")->type_name("DIR");
    parser.add_option("--size", options.size, "Of the screen (540x960)")->delimiter('x')->type_name("WxH");
    parser.add_option("--locale", options.locale, "The device's language (en)")->type_name("CODE");
    parser.add_option("--switch-to", options.switchTo, "A language to pick in the settings once begun")
        ->type_name("CODE");
    parser.add_flag("--debug", options.debug, "With the tester's panels");

    const std::vector<Command> commands = AllCommands();
    std::vector<std::vector<int>> arguments(commands.size());
    int status = EXIT_FAILURE;
    for (size_t i = 0; i < commands.size(); ++i) {
        CLI::App& choice = *parser.add_subcommand(commands[i].name, commands[i].description);
        // The parser keeps references to these numbers, so the vector gets its full size before
        // they are bound and must not grow afterwards.
        arguments[i].resize(commands[i].parameters.size());
        for (size_t n = 0; n < arguments[i].size(); ++n) {
            // Zero and negative numbers are refused here, which is why the commands do not check
            // for them.
            choice.add_option(commands[i].parameters[n], arguments[i][n])->required()->check(CLI::PositiveNumber);
        }
        // The index is copied because the loop is over when the callback runs; the rest is
        // captured by reference and lives until main returns.
        choice.final_callback([&, i] { status = Play(commands[i], arguments[i], options); });
    }
    // On a parse error or a request for help this returns from main with the parser's own exit
    // code.
    CLI11_PARSE(parser, argc, argv);
    return status;
} catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return EXIT_FAILURE;
}
