/*
 * Points the player to the next goal in the gym. Changes of the saved tutorial steps choose a
 * target through Show, and LateUpdate then places the pointer: on the target while that is in
 * view, otherwise turned towards it and held away from the edges of the screen. The gym's steps
 * and the battle's steps share this one pointer, so the handlers also settle which of them gets
 * it.
 */
#include "gym/staff/window_quest_pointer.h"

#include "foundation/saves/saves.h"
#include "foundation/utils/utils_class.h"
#include "gym/location/meta_game_controller.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"

using namespace engine;

namespace {

/// How far beyond the screen a target still counts as in view.
constexpr Vec2 VIEW_MARGIN{130, 20};
/// How far an off-screen pointer keeps from the edges: its ripple, at its widest, stays clear of them.
constexpr float EDGE_DISTANCE = 110;
constexpr float BANNER_HEIGHT = 150;
/// The back button and the counters along the top, which the pointer must not cover.
constexpr float TOP_BAR_HEIGHT = 200;

}  // namespace

void Window_QuestPointer::Describe(Fields<Window_QuestPointer>& fields) {
    fields.Add("_cameraMeta", &Window_QuestPointer::_cameraMeta)
        .Add("targetPosition", &Window_QuestPointer::targetPosition)
        .Add("targetPositionTrainer", &Window_QuestPointer::targetPositionTrainer)
        .Add("targetFridgePosition", &Window_QuestPointer::targetFridgePosition)
        .Add("targetWaterMachinePositionr", &Window_QuestPointer::targetWaterMachinePositionr)
        .Add("targetAssistantPosition", &Window_QuestPointer::targetAssistantPosition)
        .Add("targetExitGame", &Window_QuestPointer::targetExitGame)
        .Add("_targetBattlePoint", &Window_QuestPointer::_targetBattlePoint)
        .Add("_targetUpgradePoint", &Window_QuestPointer::_targetUpgradePoint)
        .Add("uiCamera", &Window_QuestPointer::uiCamera)
        .Add("pointerRectTransform", &Window_QuestPointer::pointerRectTransform)
        .Add("pointerImage", &Window_QuestPointer::pointerImage);
}

// A hidden pointer has no target, although `_currentPosition` still remembers the last one.
Ref<Object> Window_QuestPointer::Target() const {
    return pointerRectTransform->IsActive() ? _currentPosition : Ref<Object>();
}

void Window_QuestPointer::Show(const Ref<Object>& position) {
    // A null position only hides the pointer and keeps the old target, which BuildMetaExit may
    // show again.
    if (position) _currentPosition = position;
    pointerRectTransform->SetActive(static_cast<bool>(position));
}

void Window_QuestPointer::BeforeFirstFrame() {
    // Gives LateUpdate and BuildMetaExit a position to use before any step has chosen one.
    _currentPosition = targetPosition;
    Saves::BuildTutorialNew.OnChanged().Add(this, &Window_QuestPointer::BuildTutorial_OnChanged);
    Saves::BuildTutorialMiniGame.OnChanged().Add(this, &Window_QuestPointer::BuildTutorialMiniGame_OnChanged);
    Saves::BuyAssistance.OnChanged().Add(this, &Window_QuestPointer::AssistantHired);
    MetaGameController::Instance()->OnBuildMeta.Add(this, &Window_QuestPointer::BuildMeta);
    MetaGameController::Instance()->OnBuildMetaExit.Add(this, &Window_QuestPointer::BuildMetaExit);
    StartRoutine(ShowFirstTarget());
}

void Window_QuestPointer::LateUpdate() {
    if (!Target()) return;
    Vec3 point = _cameraMeta->WorldToScreen(_currentPosition->Position());
    const Vec2 screen = Screen::Size();
    // On a screen of 1080 by 1920, x may run from -130 to 1210 and y from -20 to 1940.
    const bool isInView = Area{-VIEW_MARGIN, screen + VIEW_MARGIN}.Contains(Vec2(point));
    SetShown(pointerImage, !isInView);
    if (isInView) {
        pointerRectTransform->SetLocalEuler({});
    } else {
        RotatePointerTowardsTargetPosition();
        point.x = Clamp(point.x, EDGE_DISTANCE, screen.x - EDGE_DISTANCE);
        // At a screen height of 1920 this keeps y between 260 and 1610.
        point.y = Clamp(point.y, BANNER_HEIGHT + EDGE_DISTANCE, screen.y - TOP_BAR_HEIGHT - EDGE_DISTANCE);
    }
    pointerRectTransform->SetPosition(uiCamera ? uiCamera->ScreenToWorld(point) : point);
    // Drops the depth that came with the converted point, so that the pointer lies flat in its
    // parent's plane.
    pointerRectTransform->SetLocalPosition(pointerRectTransform->LocalPosition() * Vec3(1, 1, 0));
}

Routine Window_QuestPointer::ShowFirstTarget() {
    co_await NextFrame{};  // By then the assistant has decided whether she is there.
    // A gym step with a target comes first, then the first hire, and only then the battle
    // tutorial.
    if (const Ref<Object> target = TargetOfStep(Saves::BuildTutorialNew.Value())) {
        Show(target);
    } else if (IsFirstHireDue()) {
        Show(targetAssistantPosition);
    } else {
        CheckMiniGameTutorial();
    }
}

Ref<Object> Window_QuestPointer::TargetOfStep(int step) const {
    switch (step) {
        case GymStep::UNLOCK_AREA: return targetPosition;
        case GymStep::BUILD_MACHINE: return targetPositionTrainer;
        case GymStep::LEAVE: return targetExitGame;
        case GymStep::FETCH_BOTTLES: return targetFridgePosition;
        case GymStep::FILL_COOLER: return targetWaterMachinePositionr;
        default: return {};
    }
}

bool Window_QuestPointer::IsFirstHireDue() const {
    // A target that is unset or inactive in the scene means that there is no hire to point to,
    // even if none has been made.
    return Saves::BuyAssistance.Value() <= 0 && targetAssistantPosition &&
           targetAssistantPosition->IsActiveInHierarchy();
}

void Window_QuestPointer::BuildTutorial_OnChanged(int step) {
    if (const Ref<Object> target = TargetOfStep(step)) {
        Show(target);
    } else if (step > GymStep::WALK) {
        // Steps after the walk that have no target of their own leave the pointer to the battle
        // tutorial; earlier ones leave it as it is.
        CheckMiniGameTutorial();
    }
}

void Window_QuestPointer::BuildTutorialMiniGame_OnChanged(int) {
    CheckMiniGameTutorial();
    // The battle's target goes first; if it has none, the gym's current step gets the pointer
    // back.
    if (!Target()) BuildTutorial_OnChanged(Saves::BuildTutorialNew.Value());
}

void Window_QuestPointer::CheckMiniGameTutorial() {
    Hide();
    const int step = Saves::BuildTutorialMiniGame.Value();
    if (step == BattleStep::GO_TO_ZONE) Show(_targetBattlePoint);
    if (step == BattleStep::GO_TO_STATIONS) Show(_targetUpgradePoint);
}

void Window_QuestPointer::BuildMetaExit() {
    if (Saves::BuildTutorialNew.Value() == GymStep::UNLOCK_AREA) Show(_currentPosition);
}

void Window_QuestPointer::RotatePointerTowardsTargetPosition() {
    // Depth counts from the world's origin, not from the camera: the floor plan has the lobby below z = 0 for this.
    const Vec3 camera = _cameraMeta->Owner().Position();
    // With the camera at (3, 5, -10), a target at (4, 7, 2) gives the direction (1, 2, 2).
    const Vec3 direction = _currentPosition->Position() - Vec3(camera.x, camera.y, 0);
    pointerRectTransform->SetLocalEuler({0, 0, -Shimrea::Utils::UtilsClass::GetAngleFromVectorFloat(direction)});
}
