/*
 * Drives the hired assistant as a chain of errands. BunchOfMoneyStorage_OnDollarGround chooses a
 * destination, MoveToMeshAgent walks her there, and the arrival callback acts and in most cases
 * leads back to the choice. Events from the cooler, her hands, her hire and the bills can break
 * into this chain at any moment. Two step slots hold what she is doing, one for the walk and one
 * for the turn or pause that may follow it, and a new walk replaces both. InitAuPair must run
 * before any of the events can reach her.
 */
#include "gym/staff/controller_au_pair.h"

#include <algorithm>

#include "gym/simulation/bunch_of_money_storage.h"
#include "gym/simulation/game_handle_meta.h"

using namespace engine;

namespace {

constexpr float TURN_SECONDS = 0.3f;
// Counted from the start of the turn, so after the 0.3 s turn she stands for about 1 s more.
constexpr float PATROL_PAUSE_SECONDS = 1.3f;

}  // namespace

ControllerAuPair::ControllerAuPair(AuPair& auPair, const Shimrea::MetaConfig& config, WaterMachine& waterMachine,
                                   Ref<Object> waterPoint, Ref<Object> waterMachinePoint)
    : _auPair(auPair),
      _waterMachine(waterMachine),
      _waterPoint(std::move(waterPoint)),
      _waterMachinePoint(std::move(waterMachinePoint)),
      _inventoryMeta(config.AuPairBottleSizeCount(), config.AuPairWaitingTakeAwayBottle(), auPair.BottleList()) {}

void ControllerAuPair::InitAuPair(int hireMinutes) {
    _waterMachine->OnEmptyWaterMachine.Add(this, &ControllerAuPair::BunchOfMoneyStorage_OnDollarGround);
    _inventoryMeta.OnTakeBottle.Add(this, &ControllerAuPair::ShowLoad);
    _inventoryMeta.OnFullInventory.Add(this, &ControllerAuPair::GoToCooler);
    _auPair->OnBuyAuPair.Add(this, &ControllerAuPair::StartWork);
    _auPair->OnEndBuyAuPair.Add(this, &ControllerAuPair::GotToHome);
    _auPair->OnTakeBottleForWater.Add(&_inventoryMeta, &InventoryAuPair::TakeBottle);
    _auPair->OnStayBottleForWater.Add(&_inventoryMeta, &InventoryAuPair::WaitingBottle);
    _auPair->OnEnterWaterMachine.Add(this, &ControllerAuPair::EmptyHandsIntoCooler);
    BunchOfMoneyStorage::OnDollarGround.Add(this, &ControllerAuPair::BunchOfMoneyStorage_OnDollarGround);
    BunchOfMoneyStorage::OnDollarTake.Add(this, &ControllerAuPair::BunchOfMoneyStorage_OnDollarTake);

    // Comes after the subscriptions, so that whatever this call raises already finds its handlers.
    _auPair->CheckWorkAuPair();
    if (!_auPair->IsHired()) _auPair->OnPlayIdleNotBuyAnimation();
    _auPair->SetTime(hireMinutes);
}

void ControllerAuPair::StartWork() {
    // A fresh hire begins with the fridge even if the cooler is more than half full. The usual
    // choice would leave such a cooler alone.
    if (!GotToWater()) BunchOfMoneyStorage_OnDollarGround();
}

void ControllerAuPair::BunchOfMoneyStorage_OnDollarGround() {
    // The bill events are static and come whether or not she is hired, so an idle assistant has to
    // be filtered out here.
    if (!_auPair || !_auPair->IsHired()) return;
    if (!_waterMachine->IsMoreThanAHalf()) {
        // GotToWater also refuses when her hands are full, and then the load has to go to the
        // cooler first.
        if (!GotToWater()) GoToCooler();
        return;
    }

    const std::vector<DollarData>& bills = BunchOfMoneyStorage::Instance()->GetSaveData().DollarDataList;
    // This also guards the search below, which would dereference the end of an empty list.
    if (bills.empty()) {
        MoveToMeshAgent(Potrul(), [this] { OnRotationDefault(); });
        return;
    }
    const auto distance = [this](const DollarData& bill) {
        return glm::distance(Body().Position(), bill.positionDollar);
    };
    Collect(*std::ranges::min_element(bills, {}, distance));
}

// The callback keeps a copy of the guid and not the reference, because the saved list can change
// while she walks. On arrival the bill is looked up afresh.
void ControllerAuPair::Collect(const DollarData& bill) {
    // Touching it usually takes it before she arrives. This is for one that lies where she cannot step.
    MoveToMeshAgent(bill.positionDollar, [this, guid = bill.guid] {
        if (const Ref<Dolars_FX> lying = BunchOfMoneyStorage::Instance()->FindDollar(guid)) {
            lying->CollectByAssistant();
        } else {
            BunchOfMoneyStorage_OnDollarGround();
        }
    });
}

void ControllerAuPair::BunchOfMoneyStorage_OnDollarTake(const DollarData& bill) {
    // Bills are matched by place, so only the loss of the one she is walking to makes her choose
    // again. Others that are taken leave her errand alone.
    if (glm::distance(bill.positionDollar, _currentMoveTarget) < TINY_LENGTH) BunchOfMoneyStorage_OnDollarGround();
}

bool ControllerAuPair::GotToWater() {
    if (_waterMachine->IsFullMachine() || _inventoryMeta.IsFull()) return false;
    // The fridge's zone fills her hands, and full hands send her on.
    MoveToMeshAgent(_waterPoint->Position(), [] {});
    return true;
}

void ControllerAuPair::GoToCooler() {
    // Hands can still fill after the hire has ended. Without this check that would replace her
    // walk home with one to the cooler.
    if (!_auPair->IsHired()) return;
    MoveToMeshAgent(_waterMachinePoint->Position(), [this] {
        // If she set out from inside its zone, she has not entered it.
        if (_inventoryMeta.IsFull()) EmptyHandsIntoCooler();
        BunchOfMoneyStorage_OnDollarGround();
    });
}

void ControllerAuPair::EmptyHandsIntoCooler() {
    if (!_waterMachine->IsFullMachine()) {
        // With room for 10, 7 inside and 5 in her hands, needed is 3: the cooler gets 3 and
        // ClearBottle drops all 5. A full cooler skips this block, and her load is simply cleared.
        const int needed = _waterMachine->MaxBottle() - _waterMachine->NumberBottle();
        if (needed <= 0) return;
        GameHandleMeta::Instance()->SetIsCoolerUpload(true);
        if (const int carried = _inventoryMeta.TakeAllBottle(); carried > 0)
            _waterMachine->UpdateBottleInWaterMachine(std::min(needed, carried));
    }
    _inventoryMeta.ClearBottle();
}

void ControllerAuPair::ShowLoad() {
    if (_inventoryMeta.TakeAllBottle() > 0) {
        _auPair->OnSwitchBottleAnimation();
    } else {
        _auPair->OnSwitchIdleDefault();
    }
    _auPair->OnRestartAnimation();
}

Vec3 ControllerAuPair::Potrul() {
    const Vec3 goal = _auPair->Goals().at(_currentGoal)->Position();
    // The index moves on when a leg is chosen, not when it is finished, so a leg that is broken
    // off is not repeated. Three goals give 0, 1, 2, 0.
    _currentGoal = (_currentGoal + 1) % _auPair->Goals().size();
    return goal;
}

void ControllerAuPair::OnRotationDefault() {
    // The step returns false to be called again and true when it is done.
    _turn.Start(Body(), [this, start = Time::PreciseNow()] {
        const auto elapsed = static_cast<float>(Time::PreciseNow() - start);
        Body().SetRotation(Slerp(Body().Rotation(), _auPair->PositionStart().Rotation(), elapsed / TURN_SECONDS));
        if (elapsed < PATROL_PAUSE_SECONDS) return false;
        BunchOfMoneyStorage_OnDollarGround();
        return true;
    });
}

void ControllerAuPair::GotToHome() {
    MoveToMeshAgent(_auPair->PositionStart().Position(), [this] { SettleAtHome(); });
}

void ControllerAuPair::SettleAtHome() {
    _inventoryMeta.ClearBottle();
    // The agent stops within its stopping distance, so the last stretch to the exact start pose is
    // blended by hand. The offer to hire returns only once she is in place.
    _turn.Start(Body(), [this, start = Time::PreciseNow()] {
        const float share = static_cast<float>(Time::PreciseNow() - start) / TURN_SECONDS;
        Body().SetRotation(Slerp(Body().Rotation(), _auPair->PositionStart().Rotation(), share));
        Body().SetPosition(Lerp(Body().Position(), _auPair->PositionStart().Position(), share));
        if (share < 1) return false;
        _auPair->OnPlayIdleNotBuyAnimation();
        _auPair->OnShowBuyAds();
        return true;
    });
}

void ControllerAuPair::MoveToMeshAgent(Vec3 target, std::function<void()> onArrival) {
    // While she is inactive the request is dropped: the target stays as it was and onArrival does
    // not run.
    if (!Body().IsActiveInHierarchy()) return;
    // A turn left running would go on setting her rotation during the walk, and its end would
    // choose another errand.
    _turn.Stop();
    _currentMoveTarget = target;
    _auPair->OnPlayWalkAnimation();
    _auPair->GetAgent().Resume();
    _auPair->GetAgent().SetDestination(target);
    // Aims at her own height, so that a target higher or lower does not tilt her.
    Body().LookAt({target.x, Body().Position().y, target.z});

    _move.Start(Body(), [this, onArrival = std::move(onArrival)] {
        if (!HasDestinationBeenReached()) return false;
        _auPair->OnPlayIdleAnimation();
        onArrival();
        return true;
    });
}

bool ControllerAuPair::HasDestinationBeenReached() const {
    const NavigationAgent& agent = _auPair->GetAgent();
    // An agent that has a path and is moving is still on its way. One that stands still or has no
    // path is judged by the distance left.
    if (agent.HasPath() && agent.Velocity() != Vec3(0)) return false;
    return agent.RemainingDistance() <= agent.stoppingDistance;
}
