#include <set>

#include "commands.h"
#include "foundation/saves/saves.h"
#include "foundation/ui/ui.h"
#include "support/bot/gym_visitor.h"

using namespace engine;

namespace playtest {
namespace {

/// Long enough for a screen to pop in and show its buttons.
constexpr double SETTLE_SECONDS = 1.5;
/// By then she has met a boss, a gift, an offered skin, the request for a rating and the chests.
constexpr int FIRST_LEVELS = 8;
constexpr int LAST_LEVEL = 30;
constexpr int GYM_TUTORIAL_OVER = 10;

class Tour {
public:
    explicit Tour(Session& session) : _session(session), _bot(session.bot) {}

    bool Run() {
        _session.Relaunch();
        Settle("consent");
        if (!_session.Begin(0) || !Visit("Settings", "Close") || !Visit("Store", "Back")) return false;
        // The gym's tutorial would take the start screen over halfway.
        Saves::BuildTutorialNew.SetValue(GYM_TUTORIAL_OVER);

        _bot.onTurn = [this] { NoteScreen(); };
        const bool played = WinFirstLevels() && LoseOnce();
        _bot.onTurn = {};
        if (!played || !bot::GymVisitor(_bot).Enter()) return false;
        Settle("gym");
        _session.summary["pictures"] = _pictures;
        return true;
    }

private:
    void Settle(const std::string& name) {
        _session.RunFor(SETTLE_SECONDS);
        Picture(name);
    }

    void Picture(const std::string& name) {
        _session.Shot(fmt::format("{:02}_{}", ++_pictures, name));
        _session.Report({{"screen", name}});
    }

    bool Visit(const char* button, const char* wayBack) {
        if (!_session.RunUntil([&] { return _bot.TapNamed(button); })) return false;
        Settle(button);
        return _bot.TapNamed(wayBack) && _bot.ReachStartScreen();
    }

    /// One picture of each screen of the stack; of the start and win screens, which change with the level, one a level.
    void NoteScreen() {
        const Ref<UI> screens = UI::Instance();
        if (!screens || screens->CurrentPanelId() == PanelId::Loading) return;
        const PanelId screen = screens->CurrentPanelId();
        std::string name = EnumName(screen);
        if (screen == PanelId::StartPanel || screen == PanelId::WinPanel) {
            name += fmt::format("_after_{}", std::min(Saves::LevelComplete.Value(), FIRST_LEVELS));
        }
        if (_seen.insert(name).second) Settle(name);
    }

    bool WinFirstLevels() {
        for (int attempts = 0; Saves::LevelComplete.Value() < FIRST_LEVELS; ++attempts) {
            if (attempts == LAST_LEVEL || !_bot.PlayLevel().ended) return false;
        }
        return true;
    }

    /// Runs on without steering until that ends badly.
    bool LoseOnce() {
        _bot.steeringSkills.clear();
        while (!_seen.contains(EnumName(PanelId::LosePanel))) {
            if (Saves::LevelComplete.Value() == LAST_LEVEL || !_bot.PlayLevel().ended) return false;
        }
        return true;
    }

    Session& _session;
    bot::Bot& _bot;
    std::set<std::string> _seen;
    int _pictures = 0;
};

}  // namespace

Command TourCommand() {
    return {
        "tour", "Visits every screen and scene, one picture each", {}, [](Session& session, const std::vector<int>&) {
            return Tour(session).Run();
        }};
}

}  // namespace playtest
