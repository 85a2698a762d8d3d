/*
 * Times the game in five stages, run in a fixed order and stopped at the first that fails: launch,
 * a late level, a boss battle, a full gym and repeated reloads. The stages share one session and
 * its bot. Measure takes two sets of frame times per scene, one undrawn and one drawn, and reports
 * them as a line, while Keep folds each figure into the session's summary. Launch must come first,
 * since its figure is the age of the process.
 */
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>

#include <sys/resource.h>
#include <unistd.h>

#include "commands.h"
#include "engine/render/graphics.h"
#include "foundation/settings/meta_config.h"
#include "support/bot/gym_visitor.h"
#include "support/consent.h"
#include "support/gym_saves.h"

using namespace engine;
using bot::Bot;

namespace playtest {
namespace {

constexpr int LEVELS_BEFORE_LATE_LEVEL = 27;
constexpr int LEVELS_BEFORE_BOSS = 29;
constexpr float BOTTLES_FOR_A_FULL_GYM = 99;
constexpr double GYM_FILLING_SECONDS = 90;
constexpr double DRAWN_SECONDS = 10;
constexpr double UNDRAWN_SECONDS = 3;
/// The first drawn frames upload what a player's machine would have had since the level began.
constexpr int WARM_UP_FRAMES = 5;
constexpr int WARM_UP_RELOADS = 10;
constexpr int RELOADS = 200;

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// The numbered field of one of the kernel's files about this process, from 1.
double ProcessField(const char* file, int number) {
    std::ifstream stream(file);
    const std::vector<std::string> fields{std::istream_iterator<std::string>(stream), {}};
    const std::optional<double> field = ParseDouble(fields.at(number - 1));
    if (!field) throw std::runtime_error(fmt::format("{} has no number at {}", file, number));
    return *field;
}

double ProcessAgeMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // The kernel gives the start in clock ticks since boot, which is why the clock above must
    // count from boot too, suspended time included. At 100 ticks a second, 12345 ticks are 123.45
    // s; a clock of 125 s and 500,000,000 ns then gives 1550 + 500 = 2050 ms.
    const double startedAt = ProcessField("/proc/self/stat", 22) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) - startedAt) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ResidentMib() {
    return ProcessField("/proc/self/statm", 2) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Linux gives this peak in KiB. It never falls, so Run reads it after the last stage to cover them
// all.
double PeakResidentMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

class Bench {
public:
    explicit Bench(Session& session) : _session(session), _bot(session.bot) {}

    bool Run() {
        if (!Launch() || !LateLevel() || !Boss() || !FullGym() || !Reloads()) return false;
        Keep("peak_rss_mib", PeakResidentMib());
        return true;
    }

private:
    /// The summary holds the worst of each figure.
    void Keep(const char* key, double value) {
        // A missing key counts as 0, so a negative growth is kept as 0. Otherwise the larger wins:
        // 16.6667 is rounded to 16.667 and replaces an earlier 14.2.
        _session.summary[key] = std::max(std::round(value * 1000) / 1000, _session.summary.value(key, 0.0));
    }

    bool AwaitStartScreen() {
        return _session.RunUntil([] { return Bot::Girl() && Bot::Shows(PanelId::StartPanel); });
    }

    bool Launch() {
        _session.drawsFrames = true;
        _session.Relaunch();
        GiveConsent();
        const bool arrived = AwaitStartScreen();
        Graphics::ShowDrawn();
        Keep("launch_ms", ProcessAgeMilliseconds());
        _session.drawsFrames = false;
        return arrived;
    }

    bool LateLevel() {
        if (!_session.Begin(LEVELS_BEFORE_LATE_LEVEL) || !_bot.StartRun()) return false;
        Measure("level");
        return true;
    }

    bool Boss() {
        if (!_session.Begin(LEVELS_BEFORE_BOSS) || !_bot.StartRun()) return false;
        // The run up to the boss is played first, so that only frames from the battle's panel on
        // are measured.
        if (!_bot.PlayUntil([] { return Bot::Shows(PanelId::FightShimrea); })) return false;
        Measure("boss");
        return true;
    }

    bool FullGym() {
        SaveGymWith(SIZE_MAX);
        if (!_session.Begin(LEVELS_BEFORE_BOSS)) return false;
        Assets::Load<Shimrea::MetaConfig>("meta")->SetBottleMachineStart(BOTTLES_FOR_A_FULL_GYM);
        if (!bot::GymVisitor(_bot).Enter()) return false;
        _session.RunFor(GYM_FILLING_SECONDS);
        Measure("gym");
        return true;
    }

    bool Reloads() {
        if (!_session.Begin(LEVELS_BEFORE_LATE_LEVEL)) return false;
        std::vector<double> times;
        double residentBefore = 0;
        // Rounds -10 to -1 come before resident memory is first read, so what they allocate once
        // doesn't count as growth over the 200 that follow.
        for (int reload = -WARM_UP_RELOADS; reload < RELOADS; ++reload) {
            if (reload == 0) residentBefore = ResidentMib();
            const auto start = Stopwatch::now();
            GameEvents::OnRestartGame();
            // The start screen from before the restart would meet AwaitStartScreen's test as well,
            // so one step runs before the wait.
            _session.Step();
            if (!AwaitStartScreen()) return false;
            _session.App().Frame(true);
            Graphics::ShowDrawn();
            times.push_back(MillisecondsSince(start));
        }
        Keep("reload_ms", Percentile(times, 0.5));
        Keep("rss_growth_mib", ResidentMib() - residentBefore);
        return true;
    }

    void Measure(const char* scene) {
        const std::vector<double> logic = FrameTimes(false, UNDRAWN_SECONDS);
        const std::vector<double> drawn = FrameTimes(true, DRAWN_SECONDS);
        _session.Shot(scene);
        const std::pair<const char*, double> figures[] = {{"frame_ms_median", Percentile(drawn, 0.5)},
                                                          {"frame_ms_p99", Percentile(drawn, 0.99)},
                                                          {"logic_ms_median", Percentile(logic, 0.5)}};
        Json line{{"scene", scene}};
        for (const auto& [key, value] : figures) {
            line[key] = value;
            Keep(key, value);
        }
        _session.Report(line);
    }

    /// A frame without drawing is timed alone. A drawn one is finished by the driver while the next is prepared, so it
    /// counts from the end of the frame before, and so do the bot's turns between them.
    std::vector<double> FrameTimes(bool draw, double seconds) {
        _session.drawsFrames = draw;
        Graphics::SetShadowsOn(true);
        _session.Step(WARM_UP_FRAMES);
        std::vector<double> times;
        auto lastEnd = Stopwatch::now();
        // Set only after the warm-up, so those frames aren't recorded. The lambda holds references
        // to this call's locals, so it must be cleared before the return.
        _session.afterFrame = [&](double milliseconds) {
            times.push_back(draw ? MillisecondsSince(lastEnd) : milliseconds);
            lastEnd = Stopwatch::now();
        };
        // The condition never holds, so the bot plays until the seconds run out, and its result
        // says nothing.
        std::ignore = _bot.PlayUntil([] { return false; }, seconds);
        _session.afterFrame = {};
        _session.drawsFrames = false;
        return times;
    }

    Session& _session;
    Bot& _bot;
};

}  // namespace

Command BenchCommand() {
    return {"bench",
            "Draws a late level, a boss battle and a full gym at 540x960, and times them",
            {},
            [](Session& session, const std::vector<int>&) { return Bench(session).Run(); }};
}

}  // namespace playtest
