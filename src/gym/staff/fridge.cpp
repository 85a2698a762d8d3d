/*
 * Opens the fridge and cooler zones and moves their pointing finger according to the saved
 * tutorial step. Each zone listens to that step and compares it with its own, while trigger
 * contact with the fridge is passed on as events for others to act on.
 */
#include "gym/staff/fridge.h"

#include "foundation/saves/saves.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"
#include "sdk/analytics/events_meta_tutorial.h"

using namespace engine;

void BottleZone::Describe(Fields<BottleZone>& fields) {
    fields.Add("_tutorialFinger", &BottleZone::_tutorialFinger)
        .Add("_tutorialFx", &BottleZone::_tutorialFx)
        .Add("_area", &BottleZone::_area)
        .Add("_areaCollider", &BottleZone::_areaCollider);
}

void BottleZone::ShowTutorialCheck() {
    if (Saves::BuildTutorialNew.Value() == _tutorialStep) {
        ShowTutorial();
    } else {
        HideTutorial();
    }
}

void BottleZone::BeforeFirstFrame() {
    Saves::BuildTutorialNew.OnChanged().Add(this, &BottleZone::BuildTutorial_OnChanged);
    // The signal reports later changes, so the saved step is applied once by hand.
    BuildTutorial_OnChanged(Saves::BuildTutorialNew.Value());
}

void BottleZone::BuildTutorial_OnChanged(int step) {
    // Tested with >=, so the zone stays open in later steps, whereas the finger needs an exact
    // match.
    const bool isOpen = step >= GymStep::FETCH_BOTTLES;
    SetShown(_area, isOpen);
    _areaCollider->SetEnabled(isOpen);
    ShowTutorialCheck();
}

void BottleZone::SetFingerShown(bool isShown) {
    SetShown(_tutorialFinger, isShown);
    SetShown(_tutorialFx, isShown);
}

Fridge::Fridge() : BottleZone(GymStep::FETCH_BOTTLES) {}

void Fridge::ShowTutorial() {
    BottleZone::ShowTutorial();
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::GO_TO_TAKE_BOTTLE);
}

void Fridge::Created() {
    // Carried bottles are not saved, so a delivery that was broken off starts again here.
    if (Saves::BuildTutorialNew.Value() == GymStep::FILL_COOLER)
        Saves::BuildTutorialNew.SetValue(GymStep::FETCH_BOTTLES);
}
