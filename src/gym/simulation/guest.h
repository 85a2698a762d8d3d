#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/skinned_model.h"
#include "gym/simulation/controller_guest.h"
#include "player/animation/animation_names.h"

class GuestConfig;

/// A visitor of the gym: her body, her bubbles and what she holds. Her `ControllerGuest` moves her, and ends with her.
class Guest : public engine::Component {
public:
    /// Worn by a guest whom nobody has taken charge of yet.
    static constexpr const char* TAG = "Guest";

    static void Describe(engine::Fields<Guest>& fields);
    /// Takes the tag off the first guest who has it. Empty when none has.
    static engine::Ref<Guest> GetGuestSequential();

    ControllerGuest& Controller() const { return *_controller; }
    engine::Animator& GetAnimator() const { return *_animatorGuest; }
    /// Switches it on.
    engine::NavigationAgent& GetAgent() const;

    void GetBootle() { _bottle->SetActive(true); }
    void HideBottle() { _bottle->SetActive(false); }
    /// Hands her the equipment of this training, if it has any.
    void SetTraining(AnimationPlayTraining name);
    void ClearEquipment();
    void GuestUpdateMesh() { _guestSkin->SetUpdateWhenOffscreen(true); }
    void GuestUpdateMeshOff() { _guestSkin->SetUpdateWhenOffscreen(false); }

    /// Stands or sits, as the place demands.
    void PlayIdle() { Play(_idleName); }
    void PlayErrorAnimation() { Play(AnimationState::Idle_Error); }
    void PlayErrorBottleAnimation() { Play(AnimationState::Idle_Bottle_Error); }

    /// After a moment she smiles, for as long as she stays.
    void MoveSmile() { StartTask(*this, Smile()); }
    void MoveMoneyOff() { _worldUI->SetActive(false); }
    /// "The cooler is empty."
    void WaitBottleOn();
    void WaitBottleOff() { _worldUIBottle->SetActive(false); }
    /// "No machine is free."
    void WaitErrorOn();
    void WaitErrorOff() { _worldUIError->SetActive(false); }

    /// Takes her body out of the physics, to sit on a machine. She stays visible.
    void HideModelGuest();
    void ShowModelGuest();
    void ExitGuestToGym() { Owner().Destroy(); }

    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;

private:
    void Created() override;
    void Destroyed() override { _controller.reset(); }

    void Play(AnimationState state) { _animatorGuest->SetTrigger(engine::EnumName(state)); }
    engine::Routine Smile();

    engine::Ref<engine::Animator> _animatorGuest;  ///< The first below her, when left out.
    engine::Ref<engine::Object> _bottle;
    engine::Ref<engine::Object> _worldUI;        ///< The smile.
    engine::Ref<engine::Object> _worldUIBottle;  ///< The wish for water.
    engine::Ref<engine::Object> _worldUIError;   ///< The question mark.
    engine::Ref<engine::Animator> _worldUIAnimator;
    engine::Ref<engine::Animator> _worldUIBottleAnimator;
    engine::Ref<engine::Animator> _worldUITakeBottleAnimator;
    float _timeDurationOnSmile = 0.5f;
    float _timeDurationOffSmile = 2;  ///< Waited once the smile shows; the bubble stays all the same.
    engine::Ref<engine::SkinnedModel> _guestSkin;
    /// A list, because each hand's equipment hangs on a bone of its own.
    std::map<AnimationPlayTraining, std::vector<engine::Ref<engine::Object>>> _guestEquipment;
    engine::Ref<engine::Collider> _guestCollider;
    engine::Ref<engine::Rigidbody> _rb;

    engine::Ref<engine::NavigationAgent> _navMeshAgent;
    AnimationState _idleName = AnimationState::Idle;
    std::unique_ptr<ControllerGuest> _controller;
};

/// Deals a guest her outfit and her hair.
class GuestClothesMeta : public engine::Component {
public:
    static void Describe(engine::Fields<GuestClothesMeta>& fields);

    void ToChangedMaterialMesh();

private:
    void BeforeFirstFrame() override { ToChangedMaterialMesh(); }

    engine::Ref<GuestConfig> _guestConfig;
    std::vector<engine::Ref<engine::SkinnedModel>> _enemyHair;
    engine::Ref<engine::SkinnedModel> _enemySkin;  ///< Her clothes.
};
