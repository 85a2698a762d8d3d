/*
 * Gives a guest her body in the gym: idle poses, training equipment, bubbles, physics and looks.
 * On creation the component finds its animator and navigation agent, then builds the controller
 * that steers it through the public methods. Touching or leaving a sofa only changes the stored
 * idle, which shows at the next PlayIdle. GuestClothesMeta works apart from this and deals outfit
 * and hair before the first frame.
 */
#include "gym/simulation/guest.h"

#include "engine/physics/collider.h"
#include "foundation/settings/guest_config.h"
#include "gym/staff/reception.h"
#include "gym/visibility.h"

using namespace engine;

namespace {

constexpr const char* SHOW_BUBBLE = "ShowNotification";

AnimationState EitherOf(AnimationState first, AnimationState second) {
    return Random().Range(0, 101) < 51 ? first : second;
}

}  // namespace

void Guest::Describe(Fields<Guest>& fields) {
    fields.Add("_animatorGuest", &Guest::_animatorGuest)
        .Add("_bottle", &Guest::_bottle)
        .Add("_worldUI", &Guest::_worldUI)
        .Add("_worldUIBottle", &Guest::_worldUIBottle)
        .Add("_worldUIError", &Guest::_worldUIError)
        .Add("_worldUIAnimator", &Guest::_worldUIAnimator)
        .Add("_worldUIBottleAnimator", &Guest::_worldUIBottleAnimator)
        .Add("_worldUITakeBottleAnimator", &Guest::_worldUITakeBottleAnimator)
        .Add("_timeDurationOnSmile", &Guest::_timeDurationOnSmile)
        .Add("_timeDurationOffSmile", &Guest::_timeDurationOffSmile)
        .Add("_guestSkin", &Guest::_guestSkin)
        .Add("_guestEquipment", &Guest::_guestEquipment)
        .Add("_guestCollider", &Guest::_guestCollider)
        .Add("_rb", &Guest::_rb);
}

Ref<Guest> Guest::GetGuestSequential() {
    const Ref<Object> object = Scenes::FindTagged(TAG);
    if (!object) return {};
    // Without the tag the next call finds another guest, so each is handed out once.
    object->SetTag("Untagged");
    return object->Get<Guest>();
}

void Guest::Created() {
    if (!_animatorGuest) _animatorGuest = GetInChildren<Animator>();
    _navMeshAgent = Get<NavigationAgent>();
    // Stays off until somebody asks for it through GetAgent.
    _navMeshAgent->SetEnabled(false);
    _controller = std::make_unique<ControllerGuest>(*this);
}

// Even a caller who only wants to read from the agent turns it on.
NavigationAgent& Guest::GetAgent() const {
    _navMeshAgent->SetEnabled(true);
    return *_navMeshAgent;
}

void Guest::SetTraining(AnimationPlayTraining name) {
    // Pull-ups lift her out of her resting bounds.
    if (name == AnimationPlayTraining::MonkeyBars) GuestUpdateMesh();
    // Adds to what she already holds; ClearEquipment has to put away the gear of an earlier
    // training. A training without an entry shows nothing.
    if (const auto found = _guestEquipment.find(name); found != _guestEquipment.end()) SetShown(found->second, true);
}

void Guest::ClearEquipment() {
    for (const auto& [name, equipment] : _guestEquipment) SetShown(equipment, false);
}

Routine Guest::Smile() {
    co_await Seconds{_timeDurationOnSmile};
    _worldUI->SetActive(true);
    _worldUIAnimator->SetTrigger("Smile_PushUP");
    // Only prolongs the routine. The bubble goes when MoveMoneyOff is called.
    co_await Seconds{_timeDurationOffSmile};
}

void Guest::WaitBottleOn() {
    _worldUIBottle->SetActive(true);
    _worldUIBottleAnimator->SetTrigger(SHOW_BUBBLE);
}

void Guest::WaitErrorOn() {
    _worldUIError->SetActive(true);
    _worldUITakeBottleAnimator->SetTrigger(SHOW_BUBBLE);
}

void Guest::HideModelGuest() {
    _rb->SetKinematic(true);
    _guestCollider->SetEnabled(false);
}

void Guest::ShowModelGuest() {
    _rb->SetKinematic(false);
    _guestCollider->SetEnabled(true);
    // HideModelGuest leaves the model alone, so this matters only if something else has hidden it.
    SetShown(_animatorGuest, true);
}

void Guest::TriggerEntered(Collider& other) {
    // Drawn once on entering, so she keeps the same sitting pose at every PlayIdle until she
    // leaves the sofa.
    if (other.Get<Sofa>()) _idleName = EitherOf(AnimationState::Sit_sofa_idle, AnimationState::Seat_Sofa);
}

void Guest::TriggerExited(Collider& other) {
    if (other.Get<Sofa>()) _idleName = EitherOf(AnimationState::Idle_v03, AnimationState::Idle);
}

void GuestClothesMeta::Describe(Fields<GuestClothesMeta>& fields) {
    fields.Add("_guestConfig", &GuestClothesMeta::_guestConfig)
        .Add("_enemyHair", &GuestClothesMeta::_enemyHair)
        .Add("_enemySkin", &GuestClothesMeta::_enemySkin);
}

void GuestClothesMeta::ToChangedMaterialMesh() {
    // When no material is drawn she keeps the clothes she has.
    if (const Ref<Material> outfit = _guestConfig->DrawMaterial()) _enemySkin->SetMaterial(outfit);
    const Ref<SkinnedModel> chosen = Random().Pick(_enemyHair);
    for (const auto& hair : _enemyHair) SetShown(hair, hair == chosen);
}
