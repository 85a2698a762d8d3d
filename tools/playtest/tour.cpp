#include <set>

#include "album.h"
#include "commands.h"
#include "foundation/localization/privacy_policy_localizer.h"
#include "foundation/saves/saves.h"
#include "foundation/ui/ui.h"
#include "gym/battles/battle_panel.h"
#include "gym/battles/mini_game_results.h"
#include "gym/location/dashboard_trigger.h"
#include "gym/staff/reception.h"
#include "gym/tutorial_steps.h"
#include "runner/battle/fight_shimrea_panel.h"
#include "screens/results/win_gate_logic.h"
#include "sdk/consent/privacy_policy_texts.h"
#include "sdk/core/morvane.h"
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
    explicit Tour(Session& session)
        : _session(session), _bot(session.bot), _album(session, "", "screen", SETTLE_SECONDS) {}

    bool Run() {
        _session.Relaunch();
        _album.Settle("consent");
        if (!_session.Begin(0) || !VisitMenus()) return false;
        // The gym's tutorial would take the start screen over halfway.
        Saves::BuildTutorialNew.SetValue(GYM_TUTORIAL_OVER);

        _bot.onTurn = [this] { NoteScreen(); };
        const bool played =
            WinUpTo(1) && TrySkin() && WinUpTo(FIRST_BOSS_LEVEL - 1) && LoseToBoss() && WinUpTo(FIRST_LEVELS);
        _bot.onTurn = {};
        const bool sawAll = played && VisitGym();
        _session.summary["pictures"] = _album.Count();
        return sawAll;
    }

private:
    bool VisitMenus() {
        if (!_album.Open("Settings", "settings")) return false;
        if (_session.SwitchesLanguage()) ShowPrivacyWindow();
        return _album.Open("Privacy", "policy") && _album.Tap("Done") && _album.Tap("Close") &&
               _album.Open("Store", "store") && _album.Open("Next", "store_rare") && _album.Tap("Back");
    }

    /// The window that asks for consent at launch, in the language that was picked after it.
    void ShowPrivacyWindow() {
        using namespace MorvaneSDK;
        const auto localizer = Scenes::Find<Shimra::PrivacyPolicyLocalizer>();
        PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Morvane::Configuration(), localizer->CreateTexts());
        const Ref<Object> window =
            Instantiate(Morvane::Settings()._privacyPolicySettings._privacyPolicyTemplate.Load());
        _album.Settle("privacy_window");
        window->Destroy();
    }

    bool VisitGym() {
        bot::GymVisitor gym(_bot);
        // The battle zone opens with the seventh machine, which the tour has no time to build: the camera shows it
        // opening as soon as she comes in.
        Saves::BuildTutorialMiniGame.SetValue(BattleStep::SHOW_ZONE);
        if (!gym.Enter()) return false;
        _album.Picture("battle_zone_closed", 0.9);
        _album.Picture("battle_zone_open", 0.8);
        _album.Settle("gym");
        if (!gym.WalkInto(*Scenes::Find<ReceptionInfo>())) return false;
        _album.Settle("reception");
        if (!gym.Tap("CloseButton") || !gym.WalkInto(*Scenes::Find<DashboardTrigger>())) return false;
        _album.Settle("leaderboard");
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
        _album.Settle("battle_offer_" + result);
        const Ref<Object> isShort = Scenes::FindNamed("Short");
        if (isShort && isShort->IsActiveInHierarchy()) {
            if (!gym.Tap("Refill")) return false;
            _album.Settle("battle_offer_refilled");
        }
        if (!_album.Tap("Fight")) return false;
        const auto isFighting = [] {
            const auto screen = FightShimreaPanel::Instance();
            return screen && screen->Owner().IsActiveInHierarchy();
        };
        if (!_bot.PlayUntil(isFighting)) return false;
        _album.Settle("battle_" + result);
        const auto isOver = [] { return Scenes::Find<MiniGameWin>() || Scenes::Find<MiniGameLose>(); };
        if (!_bot.PlayUntil(isOver, BATTLE_SECONDS)) return false;
        // Before the player's row moves, and then before the prize takes over.
        _album.Picture("battle_result_" + result, 0.6);
        _album.Picture("battle_board_" + result, 1.2);
        const auto isPrize = [] {
            const auto prize = Scenes::Find<WinGateLogic>();
            return prize && prize->Owner().IsActiveInHierarchy();
        };
        if (result == "won" && _bot.PlayUntil(isPrize)) _album.Picture("battle_prize", 1);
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
        _album.Settle(name);
    }

    bool WinUpTo(int level) {
        for (int attempts = 0; Saves::LevelComplete.Value() < level; ++attempts) {
            if (attempts == MOST_ATTEMPTS || !_bot.PlayLevel().ended) return false;
        }
        return true;
    }

    /// Plays the second level in the skin that it offers, with the finish's upgrade offer switched on.
    bool TrySkin() {
        if (!_album.Open("Offer", "try_skin") || !_album.Tap("Accept")) return false;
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
    Album _album;
};

}  // namespace

Command TourCommand() {
    return {
        "tour", "Visits every screen and scene, one picture each", {}, [](Session& session, const std::vector<int>&) {
            return Tour(session).Run();
        }};
}

}  // namespace playtest
