/*
 * Reads the program's arguments into a CommandLine. The options are bound to the fields of the
 * result, and ParseSize runs inside the parser's callback, so a bad size ends in the same handler
 * as any other mistake.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/core/format.h"

namespace app {
namespace {

constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    glm::ivec2 size;
    // A side that isn't a number counts as 0, so the range check below refuses "540xabc" too.
    if (sides.size() == 2) size = {engine::ParseInt(sides[0]).value_or(0), engine::ParseInt(sides[1]).value_or(0)};
    if (std::min(size.x, size.y) < SHORTEST_SIDE || std::max(size.x, size.y) > LONGEST_SIDE) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SHORTEST_SIDE, LONGEST_SIDE));
    }
    return size;
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine result;
    CLI::App parser("Shimra: hold to run, drag to steer, eat to grow.", "shimra");
    parser.failure_message(CLI::FailureMessage::help);
    parser.add_option("--data-dir", result.dataDir, "Where progress is saved")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { result.windowSize = ParseSize(text); },
            "The window's size (540x960)")
        ->type_name("WxH");
    parser.add_flag("--debug", result.debug, "Shows the tester's panels and traces");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        // A request for help also arrives as an exception. The call prints the fitting text and
        // returns the exit status, which is 0 for help.
        result.exitStatus = parser.exit(outcome);
    }
    return result;
}

}  // namespace app
