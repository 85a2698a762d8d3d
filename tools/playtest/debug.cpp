#include "album.h"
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
    explicit DebugTour(Session& session)
        : _session(session), _bot(session.bot), _album(session, "debug_", "panel", SETTLE_SECONDS) {}

    bool Run() {
        if (!_session.Begin(LEVELS_DONE)) return false;
        Saves::BuildTutorialNew.SetValue(GYM_TUTORIAL_OVER);
        return _album.Open("Bug", "remote") && _album.Open("AdsTab", "ads") && _album.Open("PlayTab", "play") &&
               _album.Open("GymTab", "gym") && _album.Open("VideoTab", "video") && _album.Tap("AdsTab") &&
               _album.Open("ForceRewarded", "ads_without_videos") && _album.Tap("Close") && RunWithTimer() &&
               WinWithGiftTester() && VisitGym();
    }

private:
    bool RunWithTimer() {
        if (!_bot.StartRun()) return false;
        _session.RunFor(RUN_SECONDS);
        _album.Settle("timer");
        return true;
    }

    /// Wins from the panel, then dresses the gift's silhouette and fills its bar.
    bool WinWithGiftTester() {
        return _album.Tap("Bug") && _album.Tap("PlayTab") && _album.Open("Win", "win") &&
               _album.Open("NextSkin", "gift_skin") && _album.Open("Full", "gift_full") &&
               _album.Open("Dance", "gift_dance") && _bot.ReachStartScreen();
    }

    bool VisitGym() {
        bot::GymVisitor gym(_bot);
        if (!gym.Enter()) return false;
        return _album.Open("CameraTools", "gym_cameras") && _album.Open("Isometric", "gym_isometric") &&
               _album.Open("NextCamera", "gym_next_camera");
    }

    Session& _session;
    bot::Bot& _bot;
    Album _album;
};

}  // namespace

Command DebugCommand() {
    return {"debug", "opens each of the tester's panels (with --debug)", {}, [](Session& session, const auto&) {
                return DebugTour(session).Run();
            }};
}

}  // namespace playtest
