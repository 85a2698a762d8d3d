#pragma once

#include "engine/physics/collider.h"

/// The zone in front of the fridge or the cooler. It is closed until the tutorial comes to the bottles, and has a
/// finger that points at it.
class BottleZone : public engine::Component {
public:
    static void Describe(engine::Fields<BottleZone>& fields);

    virtual void ShowTutorial() { SetFingerShown(true); }
    void HideTutorial() { SetFingerShown(false); }
    /// Shows the finger if the tutorial is at this zone's step, and hides it if not.
    void ShowTutorialCheck();

protected:
    explicit BottleZone(int tutorialStep) : _tutorialStep(tutorialStep) {}

    void BeforeFirstFrame() override;

private:
    void BuildTutorial_OnChanged(int step);
    void SetFingerShown(bool isShown);

    int _tutorialStep;
    engine::Ref<engine::Object> _tutorialFinger;
    engine::Ref<engine::Object> _tutorialFx;
    engine::Ref<engine::Object> _area;
    engine::Ref<engine::Collider> _areaCollider;
};

/// Where bottles come from. It never runs out: whoever stands in its zone helps herself.
class Fridge : public BottleZone {
public:
    Fridge();

    void ShowTutorial() override;
    void TriggerEntered(engine::Collider&) override { OnTakeBottleForFridge(); }
    void TriggerExited(engine::Collider&) override { OffTakeBottleForFridge(); }

    engine::Event<> OnTakeBottleForFridge;
    engine::Event<> OffTakeBottleForFridge;

private:
    void Created() override;
};
