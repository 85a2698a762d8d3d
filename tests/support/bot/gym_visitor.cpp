/*
 * Runs errands in the gym by combining two moves: WalkTo, which steers the avatar with the
 * joystick, and Tap, which waits for a control and then for any ad to pass. WalkInto aims WalkTo
 * at a trigger, and most errands are a WalkInto followed by taps or a wait. They report failure
 * through their return value, and chained steps stop at the first one that fails. Enter has to
 * succeed before the errands, since they use the avatar and the gym's objects without checking for
 * them.
 */
#include "support/bot/gym_visitor.h"

#include "engine/input/pointer.h"
#include "engine/navigation/walk_area.h"
#include "gym/battles/battle_panel.h"
#include "gym/battles/mini_game_results.h"
#include "gym/location/gym_exits.h"
#include "gym/location/location_component.h"
#include "gym/location/meta_game_controller.h"
#include "gym/simulation/bunch_of_money_storage.h"
#include "gym/staff/assistance_panel.h"
#include "gym/staff/au_pair.h"
#include "gym/staff/hire_zone.h"
#include "gym/staff/player_meta_controller.h"
#include "gym/staff/water_machine.h"
#include "support/bot/basic_skills.h"

using namespace engine;

namespace bot {
namespace {

/// A little short of the stick's rim, beyond which the stick would follow the finger.
constexpr float STICK_TRAVEL = 135;
constexpr float CORNER_REACHED = 0.25f;
// Limits a single walk, and separately the wait at the fridge.
constexpr double ERRAND_SECONDS = 30;
constexpr double LOOK_SECONDS = 0.3;
/// Long enough for a battle against an opponent a little stronger than the hero.
constexpr double BATTLE_SECONDS = 240;

/// Clear of the buttons at the top and at the bottom.
Vec2 StickCenter() {
    return Screen::Size() * Vec2(0.5f, 0.6f);
}

}  // namespace

Ref<PlayerMetaController> GymVisitor::Avatar() {
    const auto gym = MetaGameController::Instance();
    // The search starts at the root of the gym's own scene, so an avatar elsewhere isn't found.
    return gym ? gym->GetScene()->Root().GetInChildren<PlayerMetaController>() : nullptr;
}

Ref<BuildingComponent> GymVisitor::Building(std::string_view name) {
    return Scenes::Find<LocationComponent>()->FindBuilding(name);
}

int GymVisitor::BottlesCarried() {
    return Avatar()->Inventory()->GetBottlesCount();
}

bool GymVisitor::Enter(bool takesEarnings) {
    // The avatar can exist before its inventory does, and the fade may still cover the screen, so
    // all three are waited for.
    const bool isInside = _bot.ReachStartScreen() && Tap("EnterGym") && _bot.Game().RunUntil([] {
        return Avatar() && Avatar()->Inventory() && !Scenes::Find<FadeScreen>();
    });
    return isInside && (!takesEarnings || !Scenes::Find<AssistancePanel>() || Tap("TakeEarnings"));
}

bool GymVisitor::LeaveByDoor() {
    // Going through the door may unload the avatar in mid-walk. WalkTo counts that as an arrival,
    // and ReachRunner then waits for the runner.
    return WalkInto(*Scenes::Find<ExitMetaGame>()) && ReachRunner();
}

bool GymVisitor::LeaveByButton() {
    return Tap("LeaveGym") && ReachRunner();
}

bool GymVisitor::WalkTo(Vec3 goal, float nearEnough) {
    Sandbox& game = _bot.Game();
    const Ref<PlayerMetaController> avatar = Avatar();
    // Height is dropped, so a goal on the floor can be reached whatever the height of the avatar's
    // origin.
    const auto wayTo = [&](Vec3 point) { return (point - avatar->Owner().Position()) * Vec3(1, 0, 1); };

    // The mesh goes round the places of machines that aren't built yet, so the last stretch is straight.
    std::vector<Vec3> corners = WalkArea::Around(*avatar)->Mesh().FindWay(avatar->Owner().Position(), goal);
    corners.push_back(goal);
    const double deadline = game.clock.Real() + ERRAND_SECONDS;
    // The avatar is tested first because it may vanish on the way, and wayTo would then read an
    // empty Ref. The inner loop skips corners closer than 0.25 but never the last one, which is
    // the goal itself.
    for (size_t next = 0; avatar && glm::length(wayTo(goal)) > nearEnough && game.clock.Real() < deadline;) {
        while (next + 1 < corners.size() && glm::length(wayTo(corners[next])) < CORNER_REACHED) ++next;
        PushStick(wayTo(corners[next]));
        if (_bot.onTurn) _bot.onTurn();
    }
    if (Pointer::IsDown()) game.Release();
    // Only the time decides, so a walk cut short by a scene change succeeds as well.
    return game.clock.Real() < deadline;
}

bool GymVisitor::WalkInto(const Component& zone) {
    return WalkTo(zone.Get<Collider>()->WorldBounds().Center() * Vec3(1, 0, 1));
}

bool GymVisitor::Tap(std::string_view name) {
    Sandbox& game = _bot.Game();
    if (!game.RunUntil([&] { return _bot.TapNamed(name); })) return false;
    // An ad may take a moment to appear. Without this pause the check below could pass before it
    // covers the screen.
    game.RunFor(LOOK_SECONDS);
    return _bot.PlayUntil([] { return !IsCoveredByService(); });
}

bool GymVisitor::Build(std::string_view name) {
    const Ref<BuildingComponent> building = Building(name);
    if (!WalkInto(*building)) return false;
    // One tap may pay only part of the price, so the button is tapped until the building stands.
    while (!building->IsBuilt()) {
        if (!Tap("BuildButton")) return false;
    }
    return true;
}

bool GymVisitor::FetchBottles() {
    return WalkInto(*Scenes::Find<Fridge>()) &&
           _bot.PlayUntil([] { return Avatar()->Inventory()->IsFull(); }, ERRAND_SECONDS);
}

bool GymVisitor::DeliverBottles() {
    return WalkInto(*Scenes::Find<WaterMachine>());
}

bool GymVisitor::CollectBill() {
    const std::vector<DollarData>& bills = BunchOfMoneyStorage::Instance()->GetSaveData().DollarDataList;
    const auto distance = [](const DollarData& bill) {
        return glm::distance(bill.positionDollar, Avatar()->Owner().Position());
    };
    // The minimum of an empty list is undefined, hence the check before it. Without bills the
    // errand is just a short wait that succeeds.
    if (!bills.empty() && !WalkTo(std::ranges::min(bills, {}, distance).positionDollar, 0.5f)) return false;
    _bot.Game().RunFor(LOOK_SECONDS);
    return true;
}

bool GymVisitor::HireAssistant() {
    return WalkInto(*Scenes::Find<AuPairTrigger>()) && Tap("HireNow") &&
           _bot.Game().RunUntil([] { return Scenes::Find<AuPair>()->IsHired(); });
}

void GymVisitor::PushStick(Vec3 way) {
    if (!Pointer::IsDown()) _bot.Game().Press(StickCenter());
    // The ground's z becomes the screen's y, and only the direction matters. A way of (3, 0, 4)
    // normalizes to (0.6, 0.8) and puts the finger (81, 108) pixels from the centre.
    _bot.Game().DragTo(StickCenter() + Normalized(Vec2(way.x, way.z)) * STICK_TRAVEL);
}

bool GymVisitor::ReachRunner() {
    // The avatar has to be gone first, so that the start screen is looked for only after the gym
    // has been left.
    return _bot.Game().RunUntil([] { return !Avatar(); }) && _bot.ReachStartScreen();
}

bool GymVisitor::Battle() {
    const Ref<BattleInfoTrigger> zone = Scenes::Find<BattleInfoTrigger>();
    if (!zone || !WalkInto(*zone)) return false;
    const Ref<BattlePanel> offer = Scenes::Find<BattlePanel>();
    // The panel object can be found before it is open, so its state is waited for.
    if (!_bot.Game().RunUntil([&] { return offer->CurretnState() == "Show"; })) return false;
    _bot.Game().RunFor(LOOK_SECONDS);
    const Ref<Object> isShort = Scenes::FindNamed("Short");
    // The refill is tapped only while the shortage is actually displayed; otherwise the wait for
    // its button would fail the battle.
    if (isShort && isShort->IsActiveInHierarchy() && !Tap("Refill")) return false;
    return Tap("Fight") && FinishBattle();
}

bool GymVisitor::FinishBattle() {
    // A lost battle waits for its continue button.
    const auto leaveLoss = [this] {
        const Ref<MiniGameLose> lost = Scenes::Find<MiniGameLose>();
        const Ref<Object> next = lost ? lost->Owner().Find("Continue") : nullptr;
        // The result is dropped because the condition below calls this again before the next turn,
        // so a tap that missed is simply repeated.
        if (next && next->IsActiveInHierarchy()) static_cast<void>(_bot.Game().TapOn(next));
    };
    return _bot.PlayUntil(
               [&] {
                   leaveLoss();
                   // The avatar exists only in the gym, so its return with an inventory marks the
                   // end of the battle, won or lost.
                   return Avatar() && Avatar()->Inventory();
               },
               BATTLE_SECONDS) &&
           _bot.Game().RunUntil([] { return !Scenes::Find<FadeScreen>(); }) &&
           (!Scenes::Find<AssistancePanel>() || Tap("TakeEarnings"));
}

}  // namespace bot
