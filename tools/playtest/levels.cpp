/*
 * Plays a range of levels in order and stops at the first one that is not won. PlayLevels sets up
 * the progress, Win repeats PlayWithPictures until an attempt is won, gets stuck or the attempts
 * run out, and each attempt gives one report line.
 */
#include "commands.h"

namespace playtest {
namespace {

/// A boss may beat a player who did everything right.
constexpr int ATTEMPTS_PER_LEVEL = 3;
constexpr double SECONDS_BETWEEN_SHOTS = 3;

bot::Attempt PlayWithPictures(Session& session, int level) {
    int count = 0;
    double due = 0;
    session.bot.onTurn = [&] {
        if (session.clock.Real() < due) return;
        // A picture at 10.0 seconds puts the next at 13.0 or later; turns in between return early.
        due = session.clock.Real() + SECONDS_BETWEEN_SHOTS;
        session.Shot(fmt::format("level_{:02}_{:02}", level, count++));
    };
    const bot::Attempt attempt = session.bot.PlayLevel();
    // The hook refers to locals of this call, so it must be gone before they are.
    session.bot.onTurn = {};
    return attempt;
}

bool Win(Session& session, int level) {
    for (int number = 1; number <= ATTEMPTS_PER_LEVEL; ++number) {
        const bot::Attempt attempt = PlayWithPictures(session, level);
        session.Report({{"level", attempt.level},
                        {"attempt", number},
                        {"result", !attempt.ended ? "stuck" : (attempt.won ? "won" : "lost")},
                        {"size", attempt.size},
                        {"metres", engine::RoundToInt(attempt.distance)},
                        {"seconds", engine::RoundToInt(attempt.seconds)},
                        {"coins", attempt.coins}});
        if (!attempt.ended) session.Shot("stuck");
        // Only a loss leads to another attempt: a win returns true, a stuck game false.
        if (!attempt.ended || attempt.won) return attempt.ended;
    }
    return false;
}

bool PlayLevels(Session& session, const std::vector<int>& arguments) {
    const int from = arguments[0];
    const int to = arguments[1];
    if (to < from) throw std::invalid_argument("The last level comes before the first");
    // Begin takes completed levels, so starting at level 5 means passing 4.
    if (!session.Begin(from - 1)) return false;

    int level = from;
    while (level <= to && Win(session, level)) ++level;
    // For 3 to 5 with level 5 lost, level stays 5: two won, and the result is false.
    session.summary["levels_won"] = level - from;
    return level > to;
}

}  // namespace

Command LevelsCommand() {
    return {"levels", "Wins these levels in turn, through every screen between them", {"FROM", "TO"}, PlayLevels};
}

}  // namespace playtest
