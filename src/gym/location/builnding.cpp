/*
 * Turns the state of a building, the progress of a training and the avatar's presence into
 * animation, a bar and particles. Other code writes a building's state directly, and Update
 * notices the difference from the last one shown. The bar is driven from outside, and the
 * particles follow the tutorial of the battles.
 */
#include "gym/location/builnding.h"

#include "engine/render/camera.h"
#include "foundation/saves/saves.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"

using namespace engine;

void Builnding::Describe(Fields<Builnding>& fields) {
    fields.Add("anim", &Builnding::anim)
        .Add("AnimBuilding", &Builnding::AnimBuilding)
        .Add("builndingFX", &Builnding::builndingFX);
}

void Builnding::BeforeFirstFrame() {
    if (AnimBuilding) AnimBuilding->SetEnabled(false);
    // Called without comparing, since a building that starts as Inactive would look unchanged to
    // Update.
    ShowState();
}

void Builnding::Update() {
    // Only the state found here is shown: Ready to Busy and back between two updates goes unseen.
    if (state != stateOld) ShowState();
}

void Builnding::ShowState() {
    // Indexed by State, so the order must match the enum. Busy shares the trigger of Ready.
    static constexpr std::array TRIGGERS{"Inactive", "Active", "Open", "Ready", "Ready"};
    stateOld = state;
    if (AnimBuilding && IsBuilt()) AnimBuilding->SetEnabled(true);
    if (anim) anim->SetTrigger(TRIGGERS.at(static_cast<size_t>(state)));
    if (builndingFX && state == State::Open) {
        builndingFX->Clear();
        builndingFX->Play();
    }
}

void WorldBuildingUI::Describe(Fields<WorldBuildingUI>& fields) {
    fields.Add("_textProgress", &WorldBuildingUI::_textProgress)
        .Add("_progressBar", &WorldBuildingUI::_progressBar)
        .Add("_isLookAtCamera", &WorldBuildingUI::_isLookAtCamera);
}

void WorldBuildingUI::UpdateProgressBar(float secondTraining) {
    const float maxSeconds = GameHandleMeta::Instance()->GetSpeedTimeBusy();
    // 15 seconds of 60 fill a quarter of the bar.
    _progressBar->SetFillAmount(secondTraining / maxSeconds);
    _textProgress->SetText(FormatFixed(secondTraining, 0) + "/" + FormatFixed(maxSeconds, 0));
}

void WorldBuildingUI::BeforeFirstFrame() {
    if (_isLookAtCamera) StartRoutine(FaceCamera());
}

Routine WorldBuildingUI::FaceCamera() {
    co_await NextFrame{};  // The camera takes its place at the end of the first frame.
    if (const auto camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
}

void ActivatedParticalSystem::Describe(Fields<ActivatedParticalSystem>& fields) {
    fields.Add("_particalSystem", &ActivatedParticalSystem::_particalSystem);
}

void ActivatedParticalSystem::AvatarEntered(PlayerMetaController&) {
    if (Saves::BuildTutorialMiniGame.Value() < BattleStep::GO_TO_STATIONS) return;
    SetShown(_particalSystem, true);
    _particalSystem->Restart();
}

void ActivatedParticalSystem::AvatarLeft(PlayerMetaController&) {
    // Leaving hides the effect only from DONE on. Between GO_TO_STATIONS and DONE it stays once
    // she has stepped in.
    if (Saves::BuildTutorialMiniGame.Value() < BattleStep::DONE) return;
    _particalSystem->Stop();
    SetShown(_particalSystem, false);
}
