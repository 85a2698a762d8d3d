#include <array>
#include <optional>

#include "commands.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_settings_manager.h"
#include "gym/battles/battle_panel.h"
#include "gym/battles/energy_counter.h"
#include "gym/location/building_component.h"
#include "gym/location/builnding.h"
#include "gym/simulation/bunch_of_money_storage.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/staff/au_pair.h"
#include "gym/staff/fridge.h"
#include "gym/staff/hero_stations.h"
#include "gym/staff/hire_zone.h"
#include "gym/staff/player_meta_controller.h"
#include "gym/staff/reception.h"
#include "gym/staff/water_machine.h"
#include "gym/tutorial_steps.h"
#include "runner/battle/fight_shimrea_panel.h"
#include "support/bot/gym_visitor.h"

using namespace engine;
using bot::GymVisitor;

namespace playtest {
namespace {

constexpr int LEVELS_FOR_GYM = 6;
/// A play of this length must end with everything built.
constexpr int MINUTES_TO_BUILD_ALL = 60;
/// After saving this long for a machine, the bot watches videos for it.
constexpr double SECONDS_OF_SAVING = 120;
/// Longer than a pause of the supply and the walk from the street together.
constexpr double STALL_SECONDS = 60;
constexpr double IDLE_SECONDS = 3;
/// For the tutorial's camera, which shows the cooler with her first bottle, to come back to her.
constexpr double CAMERA_BACK_SECONDS = 2;
/// The dearest battle of the list.
constexpr int ENERGY_FOR_ANY_BATTLE = 20;
/// Enough for the panel to slide in, or for a video and its reward.
constexpr double UPGRADE_SECONDS = 20;
/// For a battle's screen to pop in.
constexpr double FIGHT_SETTLE_SECONDS = 1;

/// One of the gym's upgrades, and what it changes, read where the game uses it.
struct Upgrade {
    std::string_view name;
    std::string_view row;  ///< Its row on the gym's screen.
    float (*effect)();
};

const GameHandleMeta& Root() {
    return *GameHandleMeta::Instance();
}

constexpr std::array RECEPTION_UPGRADES{
    Upgrade{"cooler", "Reception/Panel/Cooler",
            [] { return static_cast<float>(Scenes::Find<WaterMachine>()->MaxBottle()); }},
    Upgrade{"carry", "Reception/Panel/Carry",
            [] { return static_cast<float>(GymVisitor::Avatar()->Inventory()->Capacity()); }},
    Upgrade{"income", "Reception/Panel/Income", [] { return Root().GetIncomeLocation(); }},
    Upgrade{"speed", "Reception/Panel/Speed",
            [] { return GymVisitor::Building("Treadmill")->Builnding()->TimeBusy(); }},
};
constexpr Upgrade DAMAGE_UPGRADE{"damage", "HeroUpgrades/Damage/Card",
                                 [] { return static_cast<float>(Root().GetDamageLocation()); }};
constexpr Upgrade HEALTH_UPGRADE{"health", "HeroUpgrades/Health/Card",
                                 [] { return static_cast<float>(Root().GetHealthLocation()); }};

/// The object at this path below the gym's screen, if it shows.
Ref<Object> OnScreen(std::string_view path) {
    const auto found = GymVisitor::Avatar()->GetScene()->Root().Find(fmt::format("Screen/{}", path));
    return found && found->IsActiveInHierarchy() ? found : nullptr;
}

/// Measures how long nobody takes a bottle although there is water and a free machine.
class StallWatch {
public:
    void Look(double now) {
        if (!_cooler) {
            _cooler = Scenes::Find<WaterMachine>();
            _buildings = Scenes::FindAll<BuildingComponent>(Inactive::Include);
            _since = now;
            if (!_cooler) return;
        }
        const auto isFreeMachine = [](const auto& each) {
            return each->GuestBuilding() && each->Builnding()->IsFree();
        };
        const int bottles = _cooler->NumberBottle();
        if (bottles < _bottles || bottles == 0 || std::ranges::none_of(_buildings, isFreeMachine)) _since = now;
        _bottles = bottles;
        _longest = std::max(_longest, now - _since);
    }

    double Longest() const { return _longest; }

private:
    Ref<WaterMachine> _cooler;
    std::vector<Ref<BuildingComponent>> _buildings;
    int _bottles = 0;
    double _since = 0;
    double _longest = 0;
};

/// Plays the gym as a player would, and runs levels whenever the next zone asks for more of them or for hammers.
class GymPlay {
public:
    explicit GymPlay(Session& session) : _session(session) {}

    bool Play(int minutes) {
        _session.bot.onTurn = [this] {
            if (GymVisitor::Avatar()) _watch.Look(Now());
            NoteFight();
        };
        bool isGoing = Did("tutorial", FollowTutorial()) && Did("upgrades", BuyEveryUpgrade());
        while (isGoing && Now() < _start + minutes * 60) isGoing = DoNextThing() && _watch.Longest() < STALL_SECONDS;
        _session.bot.onTurn = {};

        const bool isComplete = Saves::LocationBuildComplete.Value() == 1;
        _session.Shot(isGoing ? "gym_end" : "stuck");
        _session.summary = {{"fully_built", isComplete},
                            {"longest_wait_seconds", RoundToInt(_watch.Longest())},
                            {"dollars_earned", Saves::DollarCurrencyFull.Value()},
                            {"hires", Saves::BuyAssistance.Value()},
                            {"upgrades", _upgrades},
                            {"battles_won", _battlesWon},
                            {"battles_lost", _battlesLost}};
        return isGoing && (isComplete || minutes < MINUTES_TO_BUILD_ALL);
    }

private:
    double Now() const { return _session.clock.Real(); }

    bool Did(std::string_view step, bool isDone) {
        _session.Report({{"step", step},
                         {"done", isDone},
                         {"minute", FloorToInt((Now() - _start) / 60)},
                         {"dollars", Saves::DollarCurrency.Value()}});
        return isDone;
    }

    /// Reports each battle, in the gym or with a boss, once its screen has settled, so that the tester's tools are
    /// checked over it as well.
    void NoteFight() {
        const Ref<FightShimreaPanel> screen = FightShimreaPanel::Instance();
        if (!screen || !screen->Owner().IsActiveInHierarchy()) {
            _fightSince.reset();
            _isFightNoted = false;
            return;
        }
        if (!_fightSince) _fightSince = Now();
        if (_isFightNoted || Now() < *_fightSince + FIGHT_SETTLE_SECONDS) return;
        _isFightNoted = true;
        _session.Report({{"screen", "battle"}, {"minute", FloorToInt((Now() - _start) / 60)}});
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

    static bool CanAfford(const EntityData& entity) {
        return BalanceOf(entity.TypeCurrency()).Value() >= entity.Cost();
    }
    static bool IsInReach(const EntityData& entity) {
        return entity.LevelOpen() <= Saves::LevelComplete.Value() + 1 && (!entity.IsZone() || CanAfford(entity));
    }

    bool FollowTutorial() {
        if (!_gym.Enter()) return false;
        _session.Shot("gym_empty");
        while (Saves::BuildTutorialNew.Value() < GymStep::LEAVE) {
            if (!Build(*NextToBuild())) return false;
        }
        _session.Shot("gym_tutorial_leave");
        if (!_gym.LeaveByDoor() || !_gym.Enter()) return false;
        _session.Shot("gym_tutorial_fridge");
        while (Saves::BuildTutorialNew.Value() < GymStep::VISIT_RECEPTION) {
            if (!Carry()) return false;
        }
        // The assistant appears on the next visit.
        return _gym.WalkInto(*Scenes::Find<ReceptionInfo>()) && _gym.Tap("CloseButton") && _gym.LeaveByButton() &&
               _gym.Enter();
    }

    bool DoNextThing() {
        const EntityData* next = NextToBuild();
        if (next && !IsInReach(*next)) return Did("levels", RunLevelsFor(*next));
        if (next && (CanAfford(*next) || Now() > _lastBuild + SECONDS_OF_SAVING)) return Build(*next);

        const Ref<AuPair> assistant = Scenes::Find<AuPair>();
        if (!assistant->IsHired() && Scenes::Find<AuPairTrigger>()->Get<Collider>()->IsEnabled())
            return Did("hire", _gym.HireAssistant());
        const Ref<WaterMachine> cooler = Scenes::Find<WaterMachine>();
        if (cooler->NumberBottle() < cooler->MaxBottle() / 3) return Carry() || Did("carry", false);
        if (!BunchOfMoneyStorage::Instance()->GetSaveData().DollarDataList.empty())
            return _gym.CollectBill() || Did("collect", false);
        if (IsBattleDue()) return Fight();
        return _session.bot.PlayUntil([this, end = Now() + IDLE_SECONDS] { return Now() >= end; });
    }

    bool Carry() { return _gym.FetchBottles() && ShowFirstBottlesOnTheWay() && _gym.DeliverBottles(); }

    /// Pictures of her first armful: at the fridge, and halfway from there to the cooler.
    bool ShowFirstBottlesOnTheWay() {
        if (!_session.TakesShots() || _isCarryShown) return true;
        _isCarryShown = true;
        _session.RunFor(CAMERA_BACK_SECONDS);
        _session.Shot("gym_hands_full");
        const auto middleOf = [](const Component& zone) { return zone.Get<Collider>()->WorldBounds().Center(); };
        const Vec3 halfway = (middleOf(*Scenes::Find<Fridge>()) + middleOf(*Scenes::Find<WaterMachine>())) * 0.5f;
        if (!_gym.WalkTo(halfway * Vec3(1, 0, 1))) return false;
        _session.Shot("gym_carrying");
        return true;
    }

    /// Once the zone is open, whenever there is energy for a battle and none has been fought for a while.
    bool IsBattleDue() const {
        if (Saves::BuildTutorialMiniGame.Value() < BattleStep::GO_TO_ZONE || Now() < _lastBattle + SECONDS_OF_SAVING)
            return false;
        return Scenes::Find<EnergyCounter>()->GetEnergy() >= ENERGY_FOR_ANY_BATTLE;
    }

    bool Fight() {
        const int won = Saves::LevelWinMiniGame.Value();
        const bool isBack = _gym.Battle();
        _lastBattle = Now();
        ++(Saves::LevelWinMiniGame.Value() > won ? _battlesWon : _battlesLost);
        return Did("battle", isBack);
    }

    /// Buys each of the six once, for a video when one is offered and for dollars otherwise, and sees it work.
    bool BuyEveryUpgrade() {
        if (!_gym.WalkInto(*Scenes::Find<ReceptionInfo>()) ||
            !_session.bot.PlayUntil([] { return static_cast<bool>(OnScreen("Reception")); }, UPGRADE_SECONDS)) {
            return false;
        }
        _session.RunFor(0.5);
        _session.Shot("gym_reception");
        for (const Upgrade& upgrade : RECEPTION_UPGRADES) {
            if (!BuyOnce(upgrade)) return false;
        }
        if (!_gym.Tap("CloseButton")) return false;

        return _gym.WalkInto(*Scenes::Find<DamageUpdateTrigger>()) && BuyOnce(DAMAGE_UPGRADE) &&
               _gym.WalkInto(*Scenes::Find<HealthUpdateTrigger>()) && BuyOnce(HEALTH_UPGRADE);
    }

    bool BuyOnce(const Upgrade& upgrade) {
        const float before = upgrade.effect();
        const auto tap = [&](std::string_view button) {
            const Ref<Object> shown = OnScreen(fmt::format("{}/{}", upgrade.row, button));
            return shown && _session.bot.Game().TapOn(shown);
        };
        // A reception row always offers its video, a hero's row only when dollars are short.
        const bool isTapped = _session.bot.PlayUntil([&] { return tap("Video") || tap("Buy"); }, UPGRADE_SECONDS);
        const bool isChanged =
            isTapped && _session.bot.PlayUntil([&] { return upgrade.effect() != before; }, UPGRADE_SECONDS);
        _upgrades[upgrade.name] = {before, upgrade.effect()};
        return Did(upgrade.name, isChanged);
    }

    bool Build(const EntityData& entity) {
        const bool isBuilt = _gym.Build(entity.Name());
        _lastBuild = Now();
        _session.RunFor(1);
        _session.Shot(fmt::format("gym_{:02}_{}", _builds++, entity.Name()));
        return Did(entity.Name(), isBuilt);
    }

    bool RunLevelsFor(const EntityData& entity) {
        if (!_gym.LeaveByButton()) return false;
        for (const double end = Now() + MINUTES_TO_BUILD_ALL * 60; !IsInReach(entity);) {
            if (Now() > end || !_session.bot.PlayLevel().ended) return false;
        }
        return _gym.Enter();
    }

    Session& _session;
    GymVisitor _gym{_session.bot};
    StallWatch _watch;
    Json _upgrades = Json::object();  ///< Each one's effect, before and after.
    double _start = Now();
    double _lastBuild = _start;
    double _lastBattle = _start;
    int _builds = 0;
    bool _isCarryShown = false;
    int _battlesWon = 0;
    int _battlesLost = 0;
    std::optional<double> _fightSince;
    bool _isFightNoted = false;
};

bool PlayGym(Session& session, const std::vector<int>& arguments) {
    return session.Begin(LEVELS_FOR_GYM) && GymPlay(session).Play(arguments[0]);
}

}  // namespace

Command GymCommand() {
    return {"gym",
            "Plays the gym from its tutorial on: builds, upgrades, carries, collects, hires and battles",
            {"MINUTES"},
            PlayGym};
}

}  // namespace playtest
