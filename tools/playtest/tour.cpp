#include <set>

#include "commands.h"
#include "foundation/saves/saves.h"
#include "foundation/ui/ui.h"
#include "gym/battles/battle_panel.h"
#include "gym/battles/mini_game_results.h"
#include "gym/location/dashboard_trigger.h"
#include "gym/staff/reception.h"
#include "gym/tutorial_steps.h"
#include "runner/battle/fight_shimrea_panel.h"
#include "screens/results/win_gate_logic.h"
#include "support/bot/basic_skills.h"
#include "support/bot/battle_skills.h"
#include "support/bot/gym_visitor.h"
#include "support/bot/result_skills.h"

using namespace engine;

namespace playtest {
namespace {

/// Long enough for a screen to pop in and show its buttons.
constexpr double SETTLE_SECONDS = 2;
constexpr double AD_DELAY_SECONDS = 0.5;
/// By then she has met a boss, a gift, an offered skin, the request for a rating and the chests.
constexpr int FIRST_LEVELS = 8;
constexpr int FIRST_BOSS_LEVEL = 3;
constexpr int MOST_ATTEMPTS = 20;
constexpr int GYM_TUTORIAL_OVER = 10;
/// Long enough for a gym battle against an opponent of her level.
constexpr double BATTLE_SECONDS = 240;

class Tour {
public:
    explicit Tour(Session& session) : _session(session), _bot(session.bot) {}

    bool Run() {
        _session.Relaunch();
        Settle("consent");
        if (!_session.Begin(0) || !VisitMenus()) return false;
        // The gym's tutorial would take the start screen over halfway.
        Saves::BuildTutorialNew.SetValue(GYM_TUTORIAL_OVER);

        _bot.onTurn = [this] { NoteScreen(); };
        const bool played =
            WinUpTo(1) && TrySkin() && WinUpTo(FIRST_BOSS_LEVEL - 1) && LoseToBoss() && WinUpTo(FIRST_LEVELS);
        _bot.onTurn = {};
        const bool sawAll = played && VisitGym();
        _session.summary["pictures"] = _pictures;
        return sawAll;
    }

private:
    void Settle(const std::string& name) {
        _session.RunFor(SETTLE_SECONDS);
        // A video decodes only the frames that are drawn.
        _session.drawsFrames = _session.TakesShots();
        _session.Step();
        _session.drawsFrames = false;
        _session.Shot(fmt::format("{:02}_{}", ++_pictures, name));
        _session.Report({{"screen", name}});
    }

    /// After so many seconds, of a screen that changes too soon to settle.
    void Picture(const std::string& name, double seconds) {
        _session.RunFor(seconds);
        _session.Shot(fmt::format("{:02}_{}", ++_pictures, name));
        _session.Report({{"screen", name}});
    }

    /// Taps a control as soon as it can be reached.
    bool Tap(const char* control) {
        if (_session.RunUntil([&] { return _bot.TapNamed(control); })) return true;
        Log::Error("'{}' cannot be tapped", control);
        return false;
    }

    /// The same, and takes a picture of what that opens.
    bool Open(const char* control, const std::string& screen) {
        if (!Tap(control)) return false;
        Settle(screen);
        return true;
    }

    bool VisitMenus() {
        return Open("Settings", "settings") && Open("Privacy", "policy") && Tap("Done") && Tap("Close") &&
               Open("Store", "store") && Open("Next", "store_rare") && Tap("Back");
    }

    bool VisitGym() {
        bot::GymVisitor gym(_bot);
        // The battle zone opens with the seventh machine, which the tour has no time to build: the camera shows it
        // opening as soon as she comes in.
        Saves::BuildTutorialMiniGame.SetValue(BattleStep::SHOW_ZONE);
        if (!gym.Enter()) return false;
        Picture("battle_zone_closed", 0.9);
        Picture("battle_zone_open", 0.8);
        Settle("gym");
        if (!gym.WalkInto(*Scenes::Find<ReceptionInfo>())) return false;
        Settle("reception");
        if (!gym.Tap("CloseButton") || !gym.WalkInto(*Scenes::Find<DashboardTrigger>())) return false;
        Settle("leaderboard");
        // The first battle is a slap duel that she wins; the second, with little energy left, a duel of hips that an
        // opponent far above her level wins.
        if (!VisitBattle(gym, "won")) return false;
        const int level = Saves::BattleLvl.Value();
        Saves::BattleLvl.SetValue(level + 40);
        const bool lost = VisitBattle(gym, "lost");
        Saves::BattleLvl.SetValue(level + 1);
        return lost;
    }

    bool VisitBattle(bot::GymVisitor& gym, const std::string& result) {
        if (!gym.WalkInto(*Scenes::Find<BattleInfoTrigger>())) return false;
        Settle("battle_offer_" + result);
        const Ref<Object> isShort = Scenes::FindNamed("Short");
        if (isShort && isShort->IsActiveInHierarchy()) {
            if (!gym.Tap("Refill")) return false;
            Settle("battle_offer_refilled");
        }
        if (!Tap("Fight")) return false;
        const auto isFighting = [] {
            const auto screen = FightShimreaPanel::Instance();
            return screen && screen->Owner().IsActiveInHierarchy();
        };
        if (!_bot.PlayUntil(isFighting)) return false;
        Settle("battle_" + result);
        const auto isOver = [] { return Scenes::Find<MiniGameWin>() || Scenes::Find<MiniGameLose>(); };
        if (!_bot.PlayUntil(isOver, BATTLE_SECONDS)) return false;
        // Before the player's row moves, and then before the prize takes over.
        Picture("battle_result_" + result, 0.6);
        Picture("battle_board_" + result, 1.2);
        const auto isPrize = [] {
            const auto prize = Scenes::Find<WinGateLogic>();
            return prize && prize->Owner().IsActiveInHierarchy();
        };
        if (result == "won" && _bot.PlayUntil(isPrize)) Picture("battle_prize", 1);
        return gym.FinishBattle();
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
        if (_seen.contains(name)) return;
        // An interstitial may be about to cover it.
        _session.RunFor(AD_DELAY_SECONDS);
        if (bot::IsCoveredByService()) return;
        _seen.insert(name);
        Settle(name);
    }

    bool WinUpTo(int level) {
        for (int attempts = 0; Saves::LevelComplete.Value() < level; ++attempts) {
            if (attempts == MOST_ATTEMPTS || !_bot.PlayLevel().ended) return false;
        }
        return true;
    }

    /// Plays the second level in the skin that it offers, with the finish's upgrade offer switched on.
    bool TrySkin() {
        if (!Open("Offer", "try_skin") || !Tap("Accept")) return false;
        const std::string variant = Saves::ValueFinishUpgradeConfig.Value();
        Saves::ValueFinishUpgradeConfig.SetValue("boost_2_3");
        const bool won = _bot.PlayUntil([] { return bot::Bot::Shows(PanelId::WinPanel); });
        Saves::ValueFinishUpgradeConfig.SetValue(variant);
        return won && _bot.ReachStartScreen();
    }

    bool LoseToBoss() {
        using namespace bot;
        _bot.screenSkills = {AnswerServices, LeaveResultScreen, TimeGauge(Form::Worst), TimeAim(Form::Worst)};
        const Attempt attempt = _bot.PlayLevel();
        _bot.screenSkills = AllScreenSkills();
        return attempt.ended && !attempt.won;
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
