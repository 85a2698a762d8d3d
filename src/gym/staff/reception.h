#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "gym/staff/avatar_zone.h"

/// The zone in front of the reception's desk. A short stay in it opens the gym's upgrades, once a stay.
class ReceptionInfo : public AvatarZone {
public:
    static void Describe(engine::Fields<ReceptionInfo>& fields);

    void ShowTutorial() { SetFingerShown(true); }
    void HideTutorial() { SetFingerShown(false); }
    void ToActivationUpgrade();

private:
    void BeforeFirstFrame() override;
    void Update() override;
    void AvatarEntered(PlayerMetaController& avatar) override;
    void AvatarLeft(PlayerMetaController& avatar) override;

    void BuildTutorial_OnChanged(int step);
    void SetFingerShown(bool isShown);

    engine::Ref<engine::Object> _tutorialFinger;
    engine::Ref<engine::Object> _tutorialFx;
    engine::Ref<engine::Object> _area;
    engine::Ref<engine::Collider> _areaCollider;

    engine::Ref<PlayerMetaController> _currentPlayerMetaController;
    float _durationOpenInfo = 0;
    float _timeOpen = 0;   ///< When she came, in real time.
    bool isEnter = false;  ///< A stay is being timed.
};

/// The receptionist, who types away at her desk.
class Administration : public engine::Component {
public:
    static void Describe(engine::Fields<Administration>& fields);

    void PlayIdleAnimation() { _administratorAnimator->SetTrigger("SecretarComputer"); }

private:
    void BeforeFirstFrame() override { PlayIdleAnimation(); }

    engine::Ref<engine::Animator> _administratorAnimator;
};

/// Marks a trigger in which waiting guests sit down.
class Sofa : public engine::Component {};
