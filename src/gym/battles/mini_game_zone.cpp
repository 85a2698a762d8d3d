/*
 * Switches the battle zone between its closed and open looks and shows the hints that go with the
 * battle tutorial. Both components follow one saved number, the tutorial's step: they read it once
 * before the first frame, then listen for changes until they are destroyed. The order to open
 * arrives as a location event. An opening with effects also writes the step GO_TO_ZONE, and that
 * change in turn brings up the zone's finger.
 */
#include "gym/battles/mini_game_zone.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "gym/location/location_events.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"
#include "sdk/analytics/events_meta_tutorial.h"

using namespace engine;

void MiniGameZone::Describe(Fields<MiniGameZone>& fields) {
    fields.Add("_clozeZone", &MiniGameZone::_clozeZone)
        .Add("_activeeZone", &MiniGameZone::_activeeZone)
        .Add("_tutorialFinger", &MiniGameZone::_tutorialFinger)
        .Add("_tutorialFx", &MiniGameZone::_tutorialFx)
        .Add("_activeAnimator", &MiniGameZone::_activeAnimator)
        .Add("_unlockFX", &MiniGameZone::_unlockFX);
}

void MiniGameZone::LockMiniGame() {
    SetShown(_unlockFX, false);
    SetShown(_clozeZone, true);
    SetShown(_activeeZone, false);
}

// The quiet way only swaps the two objects. The other also reports a step and writes the save, so
// it doesn't suit startup: a player who is further on would be set back to GO_TO_ZONE.
void MiniGameZone::UnlockMiniGame(bool isPlayFX) {
    if (!isPlayFX) {
        SetShown(_clozeZone, false);
        SetShown(_activeeZone, true);
        return;
    }
    SetShown(_clozeZone, false);
    SetShown(_activeeZone, true);
    if (_activeAnimator) _activeAnimator->SetTrigger("Open");
    if (_unlockFX) {
        _unlockFX->Owner().SetActive(true);
        _unlockFX->Restart();
    }
    AudioManager::PlayOneShot("META_UNLOCK");
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::GO_TO_MINI_GAMES);
    // The zone is already open when this write reaches `BuildTutorialMiniGame_OnChanged`, which
    // shows the finger.
    Saves::BuildTutorialMiniGame.SetValue(BattleStep::GO_TO_ZONE);
}

void MiniGameZone::ShowTutorial() {
    SetShown(_tutorialFinger, true);
    SetShown(_tutorialFx, true);
}

void MiniGameZone::HideTutorial() {
    SetShown(_tutorialFinger, false);
    SetShown(_tutorialFx, false);
}

void MiniGameZone::BeforeFirstFrame() {
    const int step = Saves::BuildTutorialMiniGame.Value();
    // Both hints start hidden; of the branches below, only GO_TO_ZONE brings them back.
    HideTutorial();
    if (step <= BattleStep::SHOW_ZONE) {
        LockMiniGame();
    } else {
        UnlockMiniGame(false);
        // Loading the save is no change of step, so a player who left at this one gets the hints
        // here.
        if (step == BattleStep::GO_TO_ZONE) ShowTutorial();
    }
    Saves::BuildTutorialMiniGame.OnChanged().Add(this, &MiniGameZone::BuildTutorialMiniGame_OnChanged);
    LocationEvents::OnUnlockMiniGame.Add(this, &MiniGameZone::UnlockMiniGame);
}

void MiniGameZone::Destroyed() {
    Saves::BuildTutorialMiniGame.OnChanged().RemoveAll(this);
    LocationEvents::OnUnlockMiniGame.RemoveAll(this);
}

void MiniGameZone::BuildTutorialMiniGame_OnChanged(int step) {
    if (step == BattleStep::GO_TO_ZONE) {
        ShowTutorial();
    } else {
        HideTutorial();
    }
}

void MiniGameTutorial::Describe(Fields<MiniGameTutorial>& fields) {
    fields.Add("_tutorialFinger", &MiniGameTutorial::_tutorialFinger)
        .Add("_particalSystemFX", &MiniGameTutorial::_particalSystemFX);
}

void MiniGameTutorial::ShowTutorial() {
    EventsMetaTutorial::ReportStepComplete(EventsMetaTutorial::GO_TO_UPGRADE_STATS);
    for (const auto& particles : _particalSystemFX) {
        particles->Owner().SetActive(true);
        particles->Restart();
    }
    SetShown(_tutorialFinger, true);
}

void MiniGameTutorial::HideTutorial() {
    SetShown(_tutorialFinger, false);
}

void MiniGameTutorial::BeforeFirstFrame() {
    if (Saves::BuildTutorialMiniGame.Value() == BattleStep::GO_TO_STATIONS) ShowTutorial();
    // The lambda holds a bare `this`, so `Destroyed` has to remove it.
    Saves::BuildTutorialMiniGame.OnChanged().Add(this, [this](int step) {
        if (step == BattleStep::GO_TO_STATIONS) {
            ShowTutorial();
        } else {
            HideTutorial();
        }
    });
}

void MiniGameTutorial::Destroyed() {
    Saves::BuildTutorialMiniGame.OnChanged().RemoveAll(this);
}
