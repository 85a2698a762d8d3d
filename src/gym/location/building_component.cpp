/*
 * Takes a zone or a machine from being put up for sale, through its purchase, to the trainings
 * that guests do on it. Active sets the terms and starts listening to the balance and the tutorial
 * step; the avatar's steps in and out of the trigger make MetaGameController open and close the
 * offer, and Build or Completed marks the building as built. SetGuest, UpdateProgressBuilding and
 * ClearGuest then carry one training, in that order. The state they share lives in the Builnding
 * component of the same object, while ShowPrice and LockBuilding decide how the unsold site looks.
 */
#include "gym/location/building_component.h"

#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibration_config.h"
#include "foundation/saves/saves.h"
#include "foundation/utils/console.h"
#include "gym/location/location_events.h"
#include "gym/location/meta_game_controller.h"
#include "gym/simulation/bunch_of_money.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"
#include "sdk/analytics/events_meta_tutorial.h"

using namespace engine;
using State = Builnding::State;
using Shimrea::Utils::Console;

namespace {

constexpr float DEBUG_TRAINING_SECONDS = 10;
constexpr Layer AFTER_TUTORIAL_LAYER{18};

// Read anew at each call, so that a training gets the duration that holds now and not the one from
// when the building was put up for sale.
float CurrentTrainingSeconds() {
    return GameHandleMeta::Instance()->GetSpeedTimeBusy();
}

}  // namespace

void BuildingComponent::Describe(Fields<BuildingComponent>& fields) {
    fields.Add("_id", &BuildingComponent::_id)
        .Add("_name", &BuildingComponent::_name)
        .Add("_animationName", &BuildingComponent::_animationName)
        .Add("_cloneBuilding", &BuildingComponent::_cloneBuilding)
        .Add("_lockBuilding", &BuildingComponent::_lockBuilding)
        .Add("_unlockBuilding", &BuildingComponent::_unlockBuilding)
        .Add("_lines", &BuildingComponent::_lines)
        .Add("_disableObject", &BuildingComponent::_disableObject)
        .Add("_activeObject", &BuildingComponent::_activeObject)
        .Add("_fontAsset", &BuildingComponent::_fontAsset)
        .Add("_worldTutorial", &BuildingComponent::_worldTutorial)
        .Add("_guestBuilding", &BuildingComponent::_guestBuilding)
        .Add("_disableObjectTraining", &BuildingComponent::_disableObjectTraining)
        .Add("_worldTrainingProgressBar", &BuildingComponent::_worldTrainingProgressBar)
        .Add("_isTutorialBuild", &BuildingComponent::_isTutorialBuild)
        .Add("_isZone", &BuildingComponent::_isZone)
        .Add("_textBuild", &BuildingComponent::_textBuild)
        .Add("_textBuildGrey", &BuildingComponent::_textBuildGrey)
        .Add("_textBuildOpen", &BuildingComponent::_textBuildOpen)
        .Add("_textBuildDeactive", &BuildingComponent::_textBuildDeactive)
        .Add("_textBuildZone", &BuildingComponent::_textBuildZone)
        .Add("_activeQuad", &BuildingComponent::_activeQuad)
        .Add("_deactiveQuad", &BuildingComponent::_deactiveQuad)
        .Add("_deactiveQuadTutorial", &BuildingComponent::_deactiveQuadTutorial)
        .Add("_coinSprite", &BuildingComponent::_coinSprite)
        .Add("_hammerImage", &BuildingComponent::_hammerImage)
        .Add("_coinSpriteRenderer", &BuildingComponent::_coinSpriteRenderer)
        .Add("_vibrationConfigComplete", &BuildingComponent::_vibrationConfigComplete)
        .Add("_packMoney", &BuildingComponent::_packMoney)
        .Add("_guestClearTrainerPartical", &BuildingComponent::_guestClearTrainerPartical)
        .Method("OnDisableTutorialBuild", &BuildingComponent::OnDisableTutorialBuild)
        .Method("Hide", &BuildingComponent::Hide);
}

// Looked up on first use, since Active may come before the first frame. A failed lookup is not
// remembered and is tried again. Code that reads _builnding directly relies on an earlier call of
// this method.
Ref<Builnding> BuildingComponent::Builnding() const {
    if (!_builnding) _builnding = Get<::Builnding>();
    return _builnding;
}

// The order matters: StartListening picks the balance to follow by _typeCurrency, and LockBuilding
// may hide the lines shown just before it. The tutorial calls this again with the stored values,
// so it has to bear repetition; a built one is turned away before its state could fall back to
// Active.
void BuildingComponent::Active(int levelCost, int levelOpen, float timeBusy, float moneyAdd,
                               TypeCurrency typeCurrency) {
    if (!Builnding() || IsBuilt()) return;
    _builnding->state = State::Active;
    _builnding->SetTimeBusy(timeBusy);
    _builnding->SetMoneyGet(moneyAdd);
    _typeCurrency = typeCurrency;
    _levelCost = levelCost;
    _levelOpen = levelOpen;
    StartListening();
    SetShown(_lines, true);
    LockBuilding();
    ShowPrice();
}

void BuildingComponent::Build() {
    if (Builnding()) {
        MetaGameController::Instance()->HideFadeImage();
        CompletedBuild();
    }
    if (_vibrationConfigComplete) _vibrationConfigComplete->Vibrate();
}

// Ready, unlike Open, does not set off the effect that Builnding plays for a fresh purchase. The
// tutorial is moved on here too, for a save that has the building but still waits for it.
void BuildingComponent::Completed() {
    ShowAsBuilt(State::Ready);
    AdvanceTutorial(false);
}

// The object's name is matched by substring: "Bike" also finds "ExerciseBike", and an empty
// entityObject finds every building. The part's name has to match exactly. Parts are gathered
// first and hidden only after the walk.
void BuildingComponent::HideObject(std::string_view entityObject, std::string_view nameHide) const {
    for (const auto& building : GetScene()->Root().GetAllInChildren<BuildingComponent>(Inactive::Include)) {
        Object& replaced = building->Owner();
        if (replaced.Name().find(entityObject) == std::string::npos) continue;
        Objects hidden;
        replaced.Walk(Inactive::Include, [&](Object& part) {
            if (nameHide.empty() ? &part == &replaced : part.Name() == nameHide) hidden.emplace_back(&part);
            return true;
        });
        SetShown(hidden, false);
    }
}

void BuildingComponent::OnDisableTutorialBuild() {
    MetaGameController::Instance()->HideFadeImage();
    Owner().Walk(Inactive::Include, [](Object& part) {
        part.SetLayer(AFTER_TUTORIAL_LAYER);
        return true;
    });
}

void BuildingComponent::SetGuest() {
    SetTraining(true);
    if (_worldTrainingProgressBar) _worldTrainingProgressBar->InitProgressBar();
}

void BuildingComponent::UpdateProgressBuilding(float currentTimeTraining) {
    // Whole seconds for GetTimeBusyNow, so 12.9 is kept as 12, while the bar gets the fraction as
    // well.
    _currentTime = TruncateToInt(currentTimeTraining);
    if (_worldTrainingProgressBar) _worldTrainingProgressBar->UpdateProgressBar(currentTimeTraining);
}

// The bar's visibility stands for a running training, as SetTraining switches both together. A
// machine without a bar reports 0 even while it is busy.
int BuildingComponent::GetTimeBusyNow() const {
    return _worldTrainingProgressBar && _worldTrainingProgressBar->Owner().IsActive() ? _currentTime : 0;
}

// SetTraining comes first, as it also fills _builnding for the last line. That line puts back the
// regular duration, which OnDebugUpTime may have shortened for this one training.
void BuildingComponent::ClearGuest(bool isFX) {
    SetTraining(false);
    LeaveMoney(isFX);
    _currentTime = 0;
    _builnding->SetTimeBusy(CurrentTrainingSeconds());
}

void BuildingComponent::AddedMoney() {
    Console::Print("Money Offline");
    LeaveMoney(false);
}

void BuildingComponent::LeaveMoney(bool isFX) const {
    if (!_packMoney) return;
    _packMoney->Init(_id);
    _packMoney->Play(isFX);
}

void BuildingComponent::GetMoney() {
    if (!_guestClearTrainerPartical) return;
    SetShown(_guestClearTrainerPartical, true);
    _guestClearTrainerPartical->Clear();
    _guestClearTrainerPartical->Play();
}

// Catches up with the step that was loaded from the save, for which no change is announced. Later
// steps arrive through BuildTutorial_OnChanged.
void BuildingComponent::BeforeFirstFrame() {
    const int step = Saves::BuildTutorialNew.Value();
    if (!_isTutorialBuild || step < GymStep::WALK) return;
    if (_isZone && step <= GymStep::UNLOCK_AREA) SetShown(_worldTutorial, true);
    if (!_isZone && step <= GymStep::BUILD_MACHINE) PointAtTutorialMachine();
}

void BuildingComponent::AvatarEntered(PlayerMetaController&) {
    if (Builnding() && _builnding->state == State::Busy) return;
    if (_isTutorialBuild) SetShown(_worldTutorial, false);
    if (!Builnding() || _builnding->state != State::Active) return;

    const Saves::PrefsInt& balance = BalanceOf(_typeCurrency);
    // Raises the balance to the price and no further: with 30 in hand and a price of 100 it
    // becomes 100, which the check below then accepts.
    if (_isTutorialBuild && balance.Value() < _levelCost) balance.SetValue(_levelCost);
    if (_levelCost <= balance.Value()) {
        MetaGameController::Instance()->OnBuildMeta(Owner().Name());
    } else if (!_isZone && Saves::IsBuildingAds()) {
        MetaGameController::Instance()->OnBuildMetaAds(Owner().Name());
    }
}

void BuildingComponent::AvatarLeft(PlayerMetaController&) {
    // A free building had no offer to close. One that is for sale goes on, and so does a busy one.
    if (!Builnding() || _builnding->IsFree()) return;
    MetaGameController::Instance()->OnBuildMetaExit(Owner().Name());

    const int step = Saves::BuildTutorialNew.Value();
    const int ownStep = _isZone ? GymStep::UNLOCK_AREA : GymStep::BUILD_MACHINE;
    if (!_isTutorialBuild || step < ownStep) return;
    // The pointer was hidden when the avatar stepped in. It comes back only if she left without
    // buying, so that the step is still this building's own.
    SetShown(_worldTutorial, step == ownStep);
    if (!_isZone && step == ownStep) PointAtTutorialMachine();
}

// Not left to the first frame, which a machine in a closed zone has yet to see.
void BuildingComponent::StartListening() {
    // Active can run more than once, and a second subscription would make each handler run twice.
    if (std::exchange(_isListening, true)) return;
    if (_deactiveQuad) BalanceOf(_typeCurrency).OnChanged().Add(this, &BuildingComponent::DollarCurrency_OnChanged);
    Saves::BuildTutorialNew.OnChanged().Add(this, &BuildingComponent::BuildTutorial_OnChanged);
    Saves::LevelUpgradeSpeedTraining.OnChanged().Add(this,
                                                     [this] { _builnding->SetTimeBusy(CurrentTrainingSeconds()); });
    // Reaches only the trainings that are under way; the next ones have the regular duration
    // again.
    LocationEvents::OnDebugUpTime.Add(this, [this] {
        if (_builnding->state == State::Busy) _builnding->SetTimeBusy(DEBUG_TRAINING_SECONDS);
    });
}

void BuildingComponent::BuildTutorial_OnChanged(int step) {
    if (!_isTutorialBuild) {
        // The first machine stands, so now the rest may be bought.
        if (step == GymStep::LEAVE)
            Active(_levelCost, _levelOpen, CurrentTrainingSeconds(), _builnding->MoneyGet(), _typeCurrency);
        // Only the first zone points the way.
        if (_isZone && step == GymStep::BUILD_MACHINE) SetShown(_worldTutorial, false);
    } else if (!_isZone && step == GymStep::BUILD_MACHINE) {
        PointAtTutorialMachine();
    } else {
        SetShown(_worldTutorial, _isZone && step == GymStep::UNLOCK_AREA);
    }
}

void BuildingComponent::PointAtTutorialMachine() {
    // The pointer takes the place of the usual unlock sign, which LockBuilding also leaves alone
    // for tutorial buildings.
    SetShown(_worldTutorial, true);
    SetShown(_unlockBuilding, false);
}

bool BuildingComponent::AdvanceTutorial(bool isBought) const {
    const int step = Saves::BuildTutorialNew.Value();
    // Any zone will do if it is bought now, but one restored from the save counts only if it is
    // the tutorial's. A machine has to be the tutorial's and its step the current one, so a later
    // purchase never sets the tutorial back.
    const bool wasAwaited = _isZone ? step <= GymStep::UNLOCK_AREA && (isBought || _isTutorialBuild)
                                    : step == GymStep::BUILD_MACHINE && _isTutorialBuild;
    if (wasAwaited) Saves::BuildTutorialNew.SetValue(_isZone ? GymStep::BUILD_MACHINE : GymStep::LEAVE);
    return wasAwaited;
}

void BuildingComponent::CompletedBuild() {
    MetaGameController::Instance()->OnBuildMetaExit(Owner().Name());
    if (_isZone) {
        GameHandleMeta::Instance()->SetIsUnlock(true);
    } else {
        GameHandleMeta::Instance()->SetIsBuilding(true);
    }
    // The step is reported only when this purchase moved the tutorial on, which keeps ordinary
    // purchases out of the tutorial's analytics.
    if (AdvanceTutorial(true))
        EventsMetaTutorial::ReportStepComplete(_isZone ? EventsMetaTutorial::UNLOCK_AREA
                                                       : EventsMetaTutorial::BUILD_EQUIPMENT);
    AudioManager::PlayOneShot("CASH_REGISTER");
    if (_isZone) AudioManager::PlayOneShot("META_UNLOCK");
    ShowAsBuilt(State::Open);
    // Raised last, when the machine already counts as built and free for whoever listens.
    if (!_isZone) OnBuildingBuildComplete();
}

// The state has to be set before the loop over the zones, because their LockBuilding asks whether
// this one is built. Of zones 1, 2 and 3, buying 1 stops it from holding back 2, while 3 still
// waits for 2.
void BuildingComponent::ShowAsBuilt(State state) {
    if (!_guestBuilding) SetTriggerEnabled(false);
    if (Builnding()) _builnding->state = state;
    SetShown(_disableObject, false);
    SetShown(_activeObject, true);
    if (!_isZone) return;
    for (const auto& zone : _cloneBuilding) {
        if (!zone->IsBuilt()) zone->LockBuilding();
    }
}

void BuildingComponent::SetTriggerEnabled(bool enabled) const {
    if (const auto trigger = Get<Collider>()) trigger->SetEnabled(enabled);
}

// Every start and end of a training passes through here, which keeps the state, the seated guest,
// the objects hidden during training and the bar in step.
void BuildingComponent::SetTraining(bool isTraining) {
    Builnding()->state = isTraining ? State::Busy : State::Ready;
    if (const auto seat = _guestBuilding ? _guestBuilding->Get<Animator>() : Ref<Animator>()) {
        // Time away can seat and clear a machine within one frame.
        seat->ResetTrigger(isTraining ? "Idle" : "Play");
        seat->SetTrigger(isTraining ? "Play" : "Idle");
    }
    SetShown(_disableObjectTraining, !isTraining);
    SetShown(_worldTrainingProgressBar, isTraining);
}
