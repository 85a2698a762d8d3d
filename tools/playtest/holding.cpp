#include "commands.h"

namespace playtest {
namespace {

/// Reaching the finish at less than this share of the steered size counts as doing clearly worse.
constexpr float CLEARLY_SMALLER = 0.5f;

Json Summed(const bot::Attempt& attempt) {
    return {{"result", !attempt.ended ? "stuck" : (attempt.won ? "won" : "lost")},
            {"size", attempt.size},
            {"metres", engine::RoundToInt(attempt.distance)},
            {"coins", attempt.coins}};
}

bot::Attempt PlayOnce(Session& session, int level, bool steers) {
    if (!session.Begin(level - 1)) return {.level = level};
    session.bot.steeringSkills = steers ? bot::AllSteeringSkills() : std::vector<bot::SteeringSkill>{};
    return session.bot.PlayLevel();
}

/// Each level is played twice from its start screen: steered, and by a player who only holds the finger down.
bool CompareHolding(Session& session, const std::vector<int>& arguments) {
    const int from = arguments[0];
    const int to = arguments[1];
    if (to < from) throw std::invalid_argument("The last level comes before the first");

    int worse = 0;
    for (int level = from; level <= to; ++level) {
        const bot::Attempt steered = PlayOnce(session, level, true);
        const bot::Attempt held = PlayOnce(session, level, false);
        const bool isWorse = !held.won || static_cast<float>(held.size) < CLEARLY_SMALLER * steered.size;
        worse += isWorse ? 1 : 0;
        session.Report(
            {{"level", level}, {"steered", Summed(steered)}, {"held", Summed(held)}, {"held_clearly_worse", isWorse}});
        // One who only holds may run into a wall again and again, and never get anywhere.
        if (!steered.ended) return false;
    }
    session.summary["levels"] = to - from + 1;
    session.summary["held_clearly_worse"] = worse;
    return true;
}

}  // namespace

Command HoldingCommand() {
    return {"holding",
            "Plays each level steered, then only holding the finger down, and compares",
            {"FROM", "TO"},
            CompareHolding};
}

}  // namespace playtest
