/*
 * Changes a character's skin in stages that may each finish on a later frame: Begin asks for the
 * rig, RigCreated puts it in place, AnimatorLoaded gives it a controller, and Complete waits for
 * the extra steps. The front of the queue is the running request, and it stays there until the
 * change completes or is given up. Listeners among the children are told of each stage. A failed
 * load, or a listener that fails on the new rig, leads to FallBack, which starts the stages again
 * with the fallback skin.
 */
#include "player/skins/character_skin_controller.h"

#include "engine/animation/animator.h"
#include "foundation/saves/saves.h"
#include "player/skins/character_rig_bones_reference.h"

using namespace engine;

void CharacterSkinController::Describe(Fields<CharacterSkinController>& fields) {
    fields.Add("_rigParent", &CharacterSkinController::_rigParent)
        .Add("_skins", &CharacterSkinController::_skins)
        .Add("_rigReferences", &CharacterSkinController::_rigReferences)
        .Add("_animationsSet", &CharacterSkinController::_animationsSet)
        .Add("_hideLoadingWithZeroScale", &CharacterSkinController::_hideLoadingWithZeroScale);
}

void CharacterSkinController::SetSkin(std::string skinId, bool immediateRig, bool immediateAnimator, float scale,
                                      std::function<void()> onComplete) {
    _skinChangeQueue.push_back(
        {std::move(skinId), scale, immediateRig, immediateAnimator, false, std::move(onComplete)});
    ProcessQueue();
}

void CharacterSkinController::ProcessQueue() {
    if (_skinChangeQueue.empty() || Request().started) return;
    // Nothing is running at this point, so all but the newest may go. If B and C were queued while
    // A ran, only C is left, and B's onComplete is never called.
    _skinChangeQueue.erase(_skinChangeQueue.begin(), _skinChangeQueue.end() - 1);
    Request().started = true;
    if (!_triggeredBySkinChange) _triggeredBySkinChange = GetAllInChildren<ITriggeredBySkinChange>(Inactive::Include);
    Begin(_skins->GetSkinSettings(Request().skinId));
}

void CharacterSkinController::Begin(Ref<PlayerCharacterSkinSettings> skin) {
    _currentSkin = std::move(skin);
    // The extra steps' assets are requested ahead of the rig, since the steps first run as soon as
    // the rig is in place.
    _currentSkin->PreLoadExtraStepsAssets();
    if (Request().immediateRig) return RigCreated(_currentSkin->InstantiateCharacterRigImmediate(_rigParent));
    _currentSkin->InstantiateCharacterRig(_rigParent,
                                          WhileAlive(*this, [this](const Ref<Object>& rig) { RigCreated(rig); }));
}

void CharacterSkinController::RigCreated(const Ref<Object>& rig) {
    if (!rig) return FallBack();
    // The old rig is kept until its successor exists, so a failed load leaves it standing.
    // Listeners must drop their references to it before they hear of the new one.
    if (_rigInstance) {
        _rigInstance->DestroyNow();
        Tell([](auto& listener) { listener.RigDestroyed(); });
    }
    _rigInstance = rig;
    // A hidden rig stays at scale 0 until Complete sets the real one. Otherwise a rig scale of 2
    // and a requested scale of 0.5 give 1 at once.
    rig->SetLocalScale(_hideLoadingWithZeroScale ? Vec3{} : _currentSkin->RigScale() * Request().scale);
    if (!Tell([&](auto& listener) { listener.RigChanged(*_currentSkin, *rig); })) return FallBack();
    // The first pass of the steps follows RigChanged because it is handed the bone index, which is
    // filled there.
    _currentSkin->DoAdditionalActions(*_rigReferences, false, _animationsSet);

    if (Request().immediateAnimator) return AnimatorLoaded(_currentSkin->LoadAnimationImmediate(_animationsSet));
    _currentSkin->LoadAnimation(_animationsSet,
                                WhileAlive(*this, [this](const auto& controller) { AnimatorLoaded(controller); }));
}

void CharacterSkinController::AnimatorLoaded(const Ref<AnimatorController>& controller) {
    if (!controller || !_rigInstance) return FallBack();
    Ref<Animator> animator = _rigInstance->Get<Animator>();
    if (!animator) animator = _rigInstance->Add<Animator>();
    animator->SetController(controller);
    // Unlike in RigCreated, a listener's failure here doesn't give up the skin.
    Tell([&](auto& listener) { listener.AnimatorChanged(*_currentSkin, *animator); });
    StartTask(*this, Complete());
}

Routine CharacterSkinController::Complete() {
    _currentSkin->DoAdditionalActions(*_rigReferences, true, _animationsSet);
    // The wait comes before the test, so at least one frame passes even when no step is running.
    do {
        co_await NextFrame{};
    } while (_currentSkin->ExtraStepsRunning());

    // The rig may have been destroyed during the wait; the request then ends without SkinChanged
    // or onComplete.
    if (!_rigInstance) {
        _skinChangeQueue.pop_front();
        co_return;
    }
    if (_hideLoadingWithZeroScale) _rigInstance->SetLocalScale(_currentSkin->RigScale() * Request().scale);
    Tell([](auto& listener) { listener.SkinChanged(); });
    // The request is still in front here, so a SetSkin called from the callback only joins the
    // queue, and ProcessQueue below starts it.
    if (Request().onComplete) Guarded(Request().onComplete);
    _skinChangeQueue.pop_front();
    ProcessQueue();
}

void CharacterSkinController::FallBack() {
    Log::Error("The skin '{}' can't be worn", CurrentSkinId());
    // The same request goes on with the fallback, keeping its scale and its onComplete. If the
    // fallback itself fails, the request is dropped, which keeps this from going round forever.
    if (_currentSkin != _skins->Fallback()) return Begin(_skins->Fallback());
    _skinChangeQueue.pop_front();
    ProcessQueue();
}

bool CharacterSkinController::Tell(const std::function<void(ITriggeredBySkinChange&)>& moment) const {
    if (!_triggeredBySkinChange) return true;  // No change has begun, so none is heard of.
    bool allHeard = true;
    for (const auto& listener : *_triggeredBySkinChange) {
        // A listener that is gone is skipped and doesn't count as a failure, and one that fails
        // doesn't keep the rest from being told.
        if (listener && !Guarded([&] { moment(*listener); })) allHeard = false;
    }
    return allHeard;
}

void PlayerSkinController::Describe(Fields<PlayerSkinController>& fields) {
    fields.Add("_skinController", &PlayerSkinController::_skinController).Add("_scale", &PlayerSkinController::_scale);
}

void PlayerSkinController::BeforeFirstFrame() {
    _skinController->SetSkin(Saves::SelectedStoreItem.Value(), false, false, _scale);
    Saves::SelectedStoreItem.OnChanged().Add(this, &PlayerSkinController::Wear);
}

void PlayerSkinController::Wear(const std::string& skinId) {
    // Selecting the skin whose change began last doesn't load it again.
    if (skinId != _skinController->CurrentSkinId()) _skinController->SetSkin(skinId, false, false, _scale);
}
