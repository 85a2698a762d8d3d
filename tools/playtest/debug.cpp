#include "commands.h"
#include "foundation/saves/saves.h"
#include "support/bot/gym_visitor.h"

using namespace engine;

namespace playtest {
namespace {

constexpr double SETTLE_SECONDS = 1.5;
/// The gym is open, and its tutorial is over.
constexpr int LEVELS_DONE = 8;
constexpr int GYM_TUTORIAL_OVER = 10;
constexpr double RUN_SECONDS = 3;

/// Opens each of the tester's panels, in the runner and in the gym, and takes a picture of each.
class DebugTour {
public:
    explicit DebugTour(Session& session) : _session(session), _bot(session.bot) {}

    bool Run() {
        if (!_session.Begin(LEVELS_DONE)) return false;
        Saves::BuildTutorialNew.SetValue(GYM_TUTORIAL_OVER);
        return Open("Bug", "remote") && Open("AdsTab", "ads") && Open("PlayTab", "play") && Open("GymTab", "gym") &&
               Open("VideoTab", "video") && Tap("AdsTab") && Open("ForceRewarded", "ads_without_videos") &&
               Tap("Close") && RunWithTimer() && WinWithGiftTester() && VisitGym();
    }

private:
    void Settle(const std::string& name) {
        _session.RunFor(SETTLE_SECONDS);
        _session.drawsFrames = _session.TakesShots();
        _session.Step();
        _session.drawsFrames = false;
        _session.Shot(fmt::format("debug_{:02}_{}", ++_pictures, name));
        _session.Report({{"panel", name}});
    }

    bool Tap(const char* control) {
        if (_session.RunUntil([&] { return _bot.TapNamed(control); })) return true;
        Log::Error("'{}' cannot be tapped", control);
        return false;
    }

    bool Open(const char* control, const std::string& name) {
        if (!Tap(control)) return false;
        Settle(name);
        return true;
    }

    bool RunWithTimer() {
        if (!_bot.StartRun()) return false;
        _session.RunFor(RUN_SECONDS);
        Settle("timer");
        return true;
    }

    /// Wins from the panel, then dresses the gift's silhouette and fills its bar.
    bool WinWithGiftTester() {
        return Tap("Bug") && Tap("PlayTab") && Open("Win", "win") && Open("NextSkin", "gift_skin") &&
               Open("Full", "gift_full") && Open("Dance", "gift_dance") && _bot.ReachStartScreen();
    }

    bool VisitGym() {
        bot::GymVisitor gym(_bot);
        if (!gym.Enter()) return false;
        return Open("CameraTools", "gym_cameras") && Open("Isometric", "gym_isometric") &&
               Open("NextCamera", "gym_next_camera");
    }

    Session& _session;
    bot::Bot& _bot;
    int _pictures = 0;
};

}  // namespace

Command DebugCommand() {
    return {"debug", "opens each of the tester's panels (with --debug)", {}, [](Session& session, const auto&) {
                return DebugTour(session).Run();
            }};
}

}  // namespace playtest
