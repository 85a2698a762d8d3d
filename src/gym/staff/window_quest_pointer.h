#pragma once

#include "engine/render/camera.h"
#include "engine/ui/image.h"

/// Marks the tutorial's target on the screen. For one that is out of view it keeps to the edge, with an arrow.
class Window_QuestPointer : public engine::Component {
public:
    static void Describe(engine::Fields<Window_QuestPointer>& fields);

    /// What it points at, while it is shown.
    engine::Ref<engine::Object> Target() const;
    /// Without a target it hides.
    void Show(const engine::Ref<engine::Object>& position);
    void Hide() { pointerRectTransform->SetActive(false); }

private:
    void Created() override { Hide(); }
    void BeforeFirstFrame() override;
    void LateUpdate() override;

    engine::Routine ShowFirstTarget();
    engine::Ref<engine::Object> TargetOfStep(int step) const;
    bool IsFirstHireDue() const;
    void BuildTutorial_OnChanged(int step);
    void BuildTutorialMiniGame_OnChanged(int step);
    void CheckMiniGameTutorial();
    void BuildMeta() { Hide(); }
    void BuildMetaExit();
    void AssistantHired() { Hide(); }
    void RotatePointerTowardsTargetPosition();

    engine::Ref<engine::Camera> _cameraMeta;
    engine::Ref<engine::Object> targetPosition;  ///< The first zone.
    engine::Ref<engine::Object> targetPositionTrainer;
    engine::Ref<engine::Object> targetFridgePosition;
    engine::Ref<engine::Object> targetWaterMachinePositionr;
    engine::Ref<engine::Object> targetAssistantPosition;
    engine::Ref<engine::Object> targetExitGame;
    engine::Ref<engine::Object> _targetBattlePoint;
    engine::Ref<engine::Object> _targetUpgradePoint;
    engine::Ref<engine::Camera> uiCamera;  ///< That of its canvas; an overlay has none.
    engine::Ref<engine::Object> pointerRectTransform;
    engine::Ref<engine::Image> pointerImage;  ///< The arrow.

    engine::Ref<engine::Object> _currentPosition;
};
