/*
 * Feeds the game random input and disturbances, and after each minute tries to bring it back to a
 * place where play can go on. Run starts at random progress, Play alternates a minute of Act with
 * one Recover, and a hook after each frame watches the balances. The choices made here draw on one
 * stream seeded from the options, so adding, dropping or moving a draw changes the ones after it.
 */
#include "commands.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "foundation/saves/saves.h"
#include "foundation/ui/ui.h"
#include "platform/desktop/desktop_mediation.h"
#include "platform/services.h"
#include "support/bot/gym_visitor.h"

using namespace engine;

namespace playtest {
namespace {

constexpr int MOST_LEVELS_COMPLETE = 30;
constexpr double DAY = 24 * 60 * 60;

/// Does what no sensible player would, and checks every minute that a sensible one could take over.
class Monkey {
public:
    explicit Monkey(Session& session) : _session(session), _random(session.options.seed) {}

    bool Run(int minutes) {
        if (!_session.Begin(_random.Range(0, MOST_LEVELS_COMPLETE))) return false;
        // A balance that dips below zero for one frame is as wrong as one that stays there.
        _session.afterFrame = [this](double) { _isSolvent = _isSolvent && IsSolvent(); };
        const bool isFine = Play(minutes);
        // The session outlives this object, which the hook points to, so the hook has to be
        // removed before Run returns.
        _session.afterFrame = {};
        return isFine;
    }

private:
    bool Play(int minutes) {
        for (int minute = 1; minute <= minutes; ++minute) {
            // Time is checked between acts only, so a long act may run past the minute.
            for (const double end = _session.clock.Real() + 60; _session.clock.Real() < end;) Act();
            // Recovery comes before the report, so a balance that turns negative while screens are
            // being closed still counts for this minute.
            const bool canGoOn = Recover();
            _session.Report({{"minute", minute},
                             {"level", Saves::LevelComplete.Value() + 1},
                             {"solvent", _isSolvent},
                             {"can_go_on", canGoOn}});
            if (!canGoOn) ReportStuck();
            // A dip below zero is never forgotten, but it ends the run only here, at the end of
            // its minute.
            if (!_isSolvent || !canGoOn) return false;
        }
        return true;
    }

    static bool IsSolvent() {
        return std::min({Saves::SoftCurrency.Value(), Saves::HardCurrency.Value(), Saves::DollarCurrency.Value(),
                         Saves::DollarStorageCurrency.Value()}) >= 0;
    }

    // The limits are cumulative and their gaps are the weights: a roll of 57 passes 40 and 55 and
    // drags, as do the rolls from 55 to 79. A roll of 99 relaunches.
    void Act() {
        const int roll = _random.Range(0, 100);
        if (roll < 40) return TapSomeButton();
        if (roll < 55) return _session.Tap(SomePoint());
        if (roll < 80) return Drag();
        if (roll < 90) return PlaySensibly();
        if (roll < 95) return SpoilAds();
        if (roll < 98) return Pause();
        if (roll < 99) return _session.clock.ShiftWall(_random.Range(-1.0f, 2.0f) * DAY);
        _session.Relaunch();
    }

    // Braces fix the order of the two draws, x before y, so the same seed does not depend on the
    // compiler here.
    Vec2 SomePoint() { return Screen::Size() * Vec2{_random.Value(), _random.Value()}; }

    /// Wherever one is, even under another screen, and often twice.
    void TapSomeButton() {
        const std::vector<Ref<Button>> buttons = Scenes::FindAll<Button>();
        // Chosen once, so a second tap hits the same spot even if the first one changed what is
        // there.
        const Vec2 point = buttons.empty() ? SomePoint() : _random.Pick(buttons)->GetRect().ScreenCenter();
        for (int taps = _random.Range(1, 3); taps > 0; --taps) _session.Tap(point);
        _session.Step(_random.Range(0, 30));
    }

    void Drag() {
        _session.Press(SomePoint());
        // The finger stays down through all the legs and is lifted once at the end.
        for (int legs = _random.Range(1, 4); legs > 0; --legs) _session.DragTo(SomePoint(), _random.Range(2, 90));
        _session.Release();
    }

    void PlaySensibly() {
        // The condition is never met, so the bot plays until the time runs out, and its result
        // says nothing.
        std::ignore = _session.bot.PlayUntil([] { return false; }, _random.Range(1.0f, 12.0f));
        _session.Release();
    }

    void SpoilAds() {
        // A reference, because the outcomes must change in the service itself. They stay in force,
        // during Recover too, until another roll replaces them.
        auto& outcomes = platform::Get<platform::DesktopMediation>().outcomes;
        for (const auto format : {platform::AdFormat::Rewarded, platform::AdFormat::Interstitial}) {
            outcomes[format] = static_cast<platform::AdOutcome>(_random.Range(0, 6));
        }
        _session.Step();
    }

    void Pause() {
        _session.App().SetPaused(true);
        _session.StepOnce(_random.Range(0.1f, 20.0f));
        _session.App().SetPaused(false);
    }

    /// Says what a player would see: the screen on top and every active control that a finger could reach.
    void ReportStuck() {
        std::vector<std::string> reachable;
        // The walk leaves out inactive objects; the test inside also drops buttons that are
        // disabled on an active one.
        Scenes::Walk(Inactive::Skip, [&](Object& each) {
            if (each.Get<Button>() && each.Get<Button>()->IsActiveAndEnabled()) reachable.push_back(each.Name());
            return true;
        });
        const std::string panel = UI::Instance() ? EnumName(UI::Instance()->CurrentPanelId()) : "none";
        _session.Report({{"stuck_on", panel}, {"buttons", reachable}});
        _session.Shot("stuck");
    }

    /// A point on the screen left or right of this, whichever side has more room.
    static Vec2 Beside(const Rect& rect) {
        const Area area = rect.LocalArea();
        const Vec2 left = rect.ToScreen({area.min.x, area.Center().y});
        const Vec2 right = rect.ToScreen({area.max.x, area.Center().y});
        // On a screen 540 wide, a list from x 100 to 300 has 100 free on the left and 240 on the
        // right, so the point lies at x 420.
        return left.x > Screen::Size().x - right.x ? Vec2{left.x / 2, left.y}
                                                   : Vec2{(right.x + Screen::Size().x) / 2, right.y};
    }

    /// Closes whatever is open until the start screen shows or the gym's avatar is there.
    bool Recover() {
        // The condition does the work as well: each time it is asked, it tries to close things
        // first and then looks whether a way on is showing. If the bot gives up before that, the
        // result is false and Play reports a stuck game.
        return _session.bot.PlayUntil([this] {
            // Tapping next to the list avoids picking one of its entries.
            if (const Ref<DropdownList> list = Scenes::Find<DropdownList>()) _session.Tap(Beside(*list->panel));
            if (bot::Bot::Shows(PanelId::Store)) _session.bot.TapNamed("Back");
            // Results are ignored, since a name that is not on the screen is no failure here.
            for (const char* exit : {"Done", "Close", "NoThanks"}) _session.bot.TapNamed(exit);
            return bot::Bot::Shows(PanelId::StartPanel) || bot::GymVisitor::Avatar();
        });
    }

    Session& _session;
    RandomStream _random;
    bool _isSolvent = true;
};

}  // namespace

Command MonkeyCommand() {
    return {"monkey",
            "Taps and drags at random, with pauses, relaunches, clock jumps and failing ads",
            {"MINUTES"},
            [](Session& session, const std::vector<int>& arguments) { return Monkey(session).Run(arguments[0]); }};
}

}  // namespace playtest
