#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/install_game.h"
#include "commands.h"
#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"
#include "foundation/startup/game_settings_manager.h"
#include "gym/location/building_component.h"
#include "gym/location/location.h"
#include "support/bot/gym_visitor.h"

using namespace engine;
using bot::GymVisitor;

// Each round plays in a child process, which is killed at a random moment of its play. The next round's child starts
// from what the last one left on disk, and says what it found before the game touches it.
//
// The moment is one of the game's time, so that a slow build, under the sanitizers say, gets as far into its play as a
// fast one. The child kills itself when it comes.

namespace playtest {
namespace {

constexpr int LEVELS_FOR_GYM = 6;
/// Of game time, from the moment a child has reached its start screen to its kill.
constexpr float MOST_SECONDS_BEFORE_KILL = 120;
/// How long a child may keep silent: for a launch to reach the start screen, or in play between two saves, under the
/// sanitizers too.
constexpr int SILENCE_TIMEOUT_MS = 120'000;
constexpr int ERRANDS_PER_VISIT = 6;
constexpr double IDLE_SECONDS = 3;

/// What a kill must never take away, beyond the one change that was being saved.
struct Progress {
    int level = 0;
    int coins = 0;
    int hammers = 0;
    int dollars = 0;
    int buildings = 0;

    bool operator==(const Progress&) const = default;

    static Progress Saved() {
        const auto location = Serializer::Load<LocationSaveData>(Assets::Load<Location>("location")->Id());
        return {Saves::LevelComplete.Value(), Saves::SoftCurrency.Value(), Saves::HardCurrency.Value(),
                Saves::DollarCurrency.Value(), location ? static_cast<int>(location->Data.size()) : 0};
    }

    Json ToJson() const {
        return {
            {"level", level}, {"coins", coins}, {"hammers", hammers}, {"dollars", dollars}, {"buildings", buildings}};
    }

    static Progress FromJson(const Json& json) {
        return {json.at("level"), json.at("coins"), json.at("hammers"), json.at("dollars"), json.at("buildings")};
    }

    /// Whether `after` is this, or this with one change: levels and buildings only ever grow by one.
    bool LeadsTo(const Progress& after) const {
        const int changes = (level != after.level) + (coins != after.coins) + (hammers != after.hammers) +
                            (dollars != after.dollars) + (buildings != after.buildings);
        return changes <= 1 && (after.level == level || after.level == level + 1) &&
               (after.buildings == buildings || after.buildings == buildings + 1);
    }
};

/// When a child is killed: so many seconds of game time after its start screen, and then so far into the next frame,
/// as a share of the frame before, so that the kill may land anywhere in a frame's work, a save included.
struct KillMoment {
    float gameSeconds = 0;
    float intoFrame = 0;
};

/// The side of a child that plays: it tells the parent, line by line, whatever reached the disk.
class Player {
public:
    Player(Session& session, int round, int pipe, KillMoment kill)
        : _session(session), _round(round), _pipe(pipe), _random(round), _kill(kill) {}

    [[noreturn]] void PlayUntilKilled() {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        _session.options.seed += _round;
        // A day's play is spread over weeks, so the gym finds time has passed.
        _session.clock.ShiftWall(_round * 3600.0);
        const bool started = _round == 0 ? _session.Begin(LEVELS_FOR_GYM) && Listen() : Relaunch();
        Send({{"started", started}});
        if (!started) _exit(EXIT_FAILURE);
        _playsSince = _session.clock.Real();
        for (;;) {
            if (Saves::LevelComplete.Value() >= LEVELS_FOR_GYM && _random.Value() < 0.5f) {
                VisitGym();
            } else {
                std::ignore = _session.bot.PlayLevel();
            }
            if (!_session.bot.ReachStartScreen()) std::ignore = Relaunch();
        }
    }

private:
    /// Says what is saved before the game runs, then starts it and waits for the start screen.
    bool Relaunch() {
        _session.Launch();
        Send({{"relaunched", Progress::Saved().ToJson()}});
        if (!Listen()) return false;
        app::StartGame();
        return _session.bot.ReachStartScreen();
    }

    /// From now on every change that has been saved is told at once, however many come in one frame.
    bool Listen() {
        _told = Progress::Saved();
        Send({{"saved", _told.ToJson()}});
        for (const auto* saved :
             {&Saves::LevelComplete, &Saves::SoftCurrency, &Saves::HardCurrency, &Saves::DollarCurrency}) {
            saved->OnChanged().Add([this](int) { TellChanges(); });
        }
        _session.afterFrame = [this](double frameMs) {
            TellChanges();
            for (const std::string& error : _session.TakeErrors()) Send({{"error", error}});
            KillWhenDue(frameMs);
        };
        return true;
    }

    /// Once the moment has come, sets a timer of the wall clock that kills this process part of the way into the
    /// next frame.
    void KillWhenDue(double frameMs) {
        if (!_playsSince || _isKillSet || _session.clock.Real() - *_playsSince < _kill.gameSeconds) return;
        _isKillSet = true;
        const auto delay = std::chrono::nanoseconds(std::max(1L, std::lround(frameMs * 1e6 * _kill.intoFrame)));
        const auto seconds = std::chrono::floor<std::chrono::seconds>(delay);
        const itimerspec when{.it_interval = {}, .it_value = {seconds.count(), (delay - seconds).count()}};
        sigevent kill{};
        kill.sigev_notify = SIGEV_SIGNAL;
        kill.sigev_signo = SIGKILL;
        timer_t timer{};
        if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
            raise(SIGKILL);
    }

    void TellChanges() {
        const Progress now = Progress::Saved();
        if (now != std::exchange(_told, now)) Send({{"saved", now.ToJson()}});
    }

    /// One line in one write, so that a kill leaves whole lines only.
    void Send(const Json& line) const {
        const std::string text = line.dump() + "\n";
        if (write(_pipe, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(EXIT_FAILURE);
    }

    void VisitGym() {
        GymVisitor gym(_session.bot);
        if (!gym.Enter()) return;
        for (int errand = _random.Range(1, ERRANDS_PER_VISIT); errand > 0; --errand) {
            if (!DoErrand(gym)) return;
        }
        std::ignore = _random.Value() < 0.5f ? gym.LeaveByDoor() : gym.LeaveByButton();
    }

    bool DoErrand(GymVisitor& gym) {
        if (const EntityData* next = NextToBuild(); next && next->LevelOpen() <= Saves::LevelComplete.Value() + 1) {
            return gym.Build(next->Name());
        }
        if (_random.Value() < 0.5f) return gym.FetchBottles() && gym.DeliverBottles();
        if (_random.Value() < 0.5f) return gym.CollectBill();
        return _session.bot.PlayUntil(
            [this, end = _session.clock.Real() + IDLE_SECONDS] { return _session.clock.Real() >= end; });
    }

    /// Null once everything is built.
    static const EntityData* NextToBuild() {
        for (const LocationLevel& tier : ShimraManager::GameSettingsManager::Instance()->Location()->Levels()) {
            for (const EntityData& entity : tier.EntityData()) {
                if (!GymVisitor::Building(entity.Name())->IsBuilt()) return &entity;
            }
        }
        return nullptr;
    }

    Session& _session;
    int _round;
    int _pipe;
    RandomStream _random;
    KillMoment _kill;
    std::optional<double> _playsSince;  ///< Of game time, since the start screen was first reached.
    bool _isKillSet = false;
    Progress _told;
};

/// The parent's view of one child: the lines it has sent, read as they come.
class Child {
public:
    Child(Session& session, int round, KillMoment kill) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("Can't make a pipe");
        _pid = fork();
        if (_pid < 0) throw std::runtime_error("Can't start a child");
        if (_pid == 0) {
            close(ends[0]);
            // Those logged so far are the parent's to tell.
            std::ignore = session.TakeErrors();
            Player(session, round, ends[1], kill).PlayUntilKilled();
        }
        close(ends[1]);
        _pipe = ends[0];
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        std::ignore = Kill();
        close(_pipe);
    }

    /// The next line, or nothing when the child has ended or kept silent for so long.
    std::optional<Json> NextLine(int timeoutMs) {
        if (_hasEnded) return std::nullopt;
        for (;;) {
            if (const auto end = _unread.find('\n'); end != std::string::npos) {
                Json line = Json::parse(_unread.substr(0, end));
                _unread.erase(0, end + 1);
                return line;
            }
            pollfd waiting{.fd = _pipe, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, timeoutMs) <= 0) return std::nullopt;
            char buffer[4096];
            const ssize_t count = read(_pipe, buffer, sizeof buffer);
            _hasEnded = count <= 0;
            if (_hasEnded) return std::nullopt;
            _unread.append(buffer, static_cast<size_t>(count));
        }
    }

    /// Its end of the pipe has closed: it is dead, or dying.
    bool HasEnded() const { return _hasEnded; }

    /// Kills it unless it has ended already, and says what ended it: nothing for a kill, its own at its moment or this
    /// one, or else what a crash, a sanitizer or an exit of its own left.
    [[nodiscard]] std::optional<std::string> Kill() {
        if (_pid <= 0) return std::nullopt;
        kill(_pid, SIGKILL);
        int status = 0;
        if (waitpid(std::exchange(_pid, 0), &status, 0) < 0) return "an end that could not be read";
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return std::nullopt;
        if (WIFSIGNALED(status)) return fmt::format("signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
        return fmt::format("exit status {}", WEXITSTATUS(status));
    }

private:
    pid_t _pid = 0;
    int _pipe = -1;
    std::string _unread;
    bool _hasEnded = false;
};

class Kills {
public:
    explicit Kills(Session& session) : _session(session), _random(session.options.seed) {}

    bool Run(int count) {
        int kept = 0;
        for (int round = 0; round <= count; ++round) {
            Child child(_session, round, {_random.Range(0.0f, MOST_SECONDS_BEFORE_KILL), _random.Value()});
            std::optional<Progress> relaunched;
            bool started = false;
            bool isKept = round == 0;
            while (const std::optional<Json> line = child.NextLine(SILENCE_TIMEOUT_MS)) {
                if (line->contains("relaunched")) {
                    relaunched = Progress::FromJson(line->at("relaunched"));
                    isKept = _saved.LeadsTo(*relaunched);
                }
                if (line->contains("started")) started = line->at("started");
                if (round > 0 && line->contains("started")) {
                    Json step{{"kill", round}, {"saved", _saved.ToJson()}, {"started", started}, {"kept", isKept}};
                    if (relaunched) step["relaunched"] = relaunched->ToJson();
                    _session.Report(step);
                }
                Take(*line);
                if (line->contains("started")) break;
            }
            kept += round > 0 && isKept;
            if (!started) {
                if (const std::optional<std::string> end = child.Kill()) Log::Error("A child never started: {}", *end);
                return Sum(round, kept, false);
            }
            if (!isKept) return Sum(round, kept, false);
            if (round < count) AwaitKill(child);
        }
        return Sum(count, kept, true);
    }

private:
    /// The child kills itself when its moment comes, which closes its pipe. Whatever else ends it is a fault of the
    /// game's, a crash or what a sanitizer found, which must not pass for a kill.
    void AwaitKill(Child& child) {
        while (const std::optional<Json> line = child.NextLine(SILENCE_TIMEOUT_MS)) Take(*line);
        if (!child.HasEnded()) {
            Log::Error("A child kept silent for {} s, and was killed", SILENCE_TIMEOUT_MS / 1000);
            std::ignore = child.Kill();
        } else if (const std::optional<std::string> end = child.Kill()) {
            Log::Error("A child ended before its moment: {}", *end);
        }
    }

    void Take(const Json& line) {
        if (line.contains("saved")) _saved = Progress::FromJson(line.at("saved"));
        if (line.contains("error")) Log::Error("{}", line.at("error").get<std::string>());
    }

    bool Sum(int kills, int kept, bool gotThere) {
        _session.summary = {{"kills", kills}, {"kept", kept}, {"progress", _saved.ToJson()}};
        return gotThere;
    }

    Session& _session;
    RandomStream _random;
    Progress _saved;  ///< The last that a child told of.
};

}  // namespace

Command KillsCommand() {
    return {"kills",
            "Kills the game so many times at random moments of play, and checks each relaunch",
            {"COUNT"},
            [](Session& session, const std::vector<int>& arguments) { return Kills(session).Run(arguments[0]); }};
}

}  // namespace playtest
