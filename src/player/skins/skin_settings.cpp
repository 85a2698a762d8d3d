/*
 * Hands out the parts of a skin, either at once or through a callback when they have loaded, and
 * runs the skin's extra steps. Both ways share one choice of controller or portrait and one rule
 * for making a rig. The steps run in two passes, split by whether they need the animator, and some
 * go on working after their pass. The list of skins finds one by its id and falls back to its
 * first entry.
 */
#include "player/skins/skin_settings.h"

#include "engine/animation/animator_controller.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

// Gives null when the template didn't load or there is no parent. The callback is still called
// then, so whoever asked must check for an empty rig.
Ref<Object> InstantiateRig(const Ref<Template>& rig, const Ref<Object>& parent) {
    return rig && parent ? Instantiate(rig, {parent}) : nullptr;
}

}  // namespace

void PlayerCharacterSkinSettings::Describe(Fields<PlayerCharacterSkinSettings>& fields) {
    using Skin = PlayerCharacterSkinSettings;
    fields.Add("_skinId", &Skin::_skinId)
        .Add("_assGrowSettings", &Skin::_assGrowSettings)
        .Add("_rigScale", &Skin::_rigScale)
        .Add("_mainRendererName", &Skin::_mainRendererName)
        .Add("_characterRig", &Skin::_characterRig)
        .Add("_characterAnimatorAction", &Skin::_characterAnimatorAction)
        .Add("_characterAnimatorShimra", &Skin::_characterAnimatorShimra)
        .Add("_characterAnimatorMeta", &Skin::_characterAnimatorMeta)
        .Add("_characterAnimatorSlap", &Skin::_characterAnimatorSlap)
        .Add("_characterAnimatorSlapEnemy", &Skin::_characterAnimatorSlapEnemy)
        .Add("_characterAnimatorOther", &Skin::_characterAnimatorOther)
        .Add("_portraitBattleSprite", &Skin::_portraitBattleSprite)
        .Add("_portraitMarketSprite", &Skin::_portraitMarketSprite)
        .Add("_portraitTrySkinSprite", &Skin::_portraitTrySkinSprite)
        .Add("_extraSteps", &Skin::_extraSteps);
}

void PlayerCharacterSkinSettings::InstantiateCharacterRig(Ref<Object> parent, Callback<Object> callback) const {
    // The lambda owns the parent reference and the callback, since the load may end after this
    // method has returned.
    _characterRig.LoadAsync([parent = std::move(parent), callback = std::move(callback)](const Ref<Template>& rig) {
        callback(InstantiateRig(rig, parent));
    });
}

Ref<Object> PlayerCharacterSkinSettings::InstantiateCharacterRigImmediate(const Ref<Object>& parent) const {
    return InstantiateRig(_characterRig.Load(), parent);
}

void PlayerCharacterSkinSettings::LoadAnimation(AnimationsSet set, Callback<AnimatorController> callback) const {
    ControllerFor(set).LoadAsync(std::move(callback));
}

Ref<AnimatorController> PlayerCharacterSkinSettings::LoadAnimationImmediate(AnimationsSet set) const {
    return ControllerFor(set).Load();
}

void PlayerCharacterSkinSettings::LoadPortrait(PortraitPlacement placement, Callback<Texture> callback) const {
    PortraitFor(placement).LoadAsync(std::move(callback));
}

Ref<Texture> PlayerCharacterSkinSettings::LoadPortraitImmediate(PortraitPlacement placement) const {
    return PortraitFor(placement).Load();
}

void PlayerCharacterSkinSettings::PreLoadExtraStepsAssets() const {
    for (const auto& step : _extraSteps) step->LoadRequiredAssets();
}

void PlayerCharacterSkinSettings::DoAdditionalActions(CharacterRigBonesReference& rigReferences, bool afterAnimator,
                                                      AnimationsSet set) const {
    // Each pass keeps the order of the list. If A and C run before the animator and B after it,
    // the call with false runs A, then C, and the call with true runs only B.
    for (const auto& step : _extraSteps) {
        if (step->AfterAnimator() == afterAnimator) Guarded([&] { step->Do(rigReferences, set); });
    }
}

// The steps are shared by all who wear the skin, so unfinished work for another character makes
// this true as well.
bool PlayerCharacterSkinSettings::ExtraStepsRunning() const {
    return std::ranges::any_of(_extraSteps, [](const auto& step) { return step->Running(); });
}

auto PlayerCharacterSkinSettings::ControllerFor(AnimationsSet set) const -> const ControllerRef& {
    switch (set) {
        case AnimationsSet::Shimra: return _characterAnimatorShimra;
        case AnimationsSet::Meta: return _characterAnimatorMeta;
        case AnimationsSet::Slap: return _characterAnimatorSlap;
        case AnimationsSet::SlapEnemy: return _characterAnimatorSlapEnemy;
        case AnimationsSet::Other: return _characterAnimatorOther;
        // `Action` comes here, as does a set that has no case of its own.
        default: return _characterAnimatorAction;
    }
}

auto PlayerCharacterSkinSettings::PortraitFor(PortraitPlacement placement) const -> const PortraitRef& {
    switch (placement) {
        case PortraitPlacement::Battle: return _portraitBattleSprite;
        case PortraitPlacement::TrySkin: return _portraitTrySkinSprite;
        // `Market` has no case because it is also the choice for an unlisted placement.
        default: return _portraitMarketSprite;
    }
}

void PlayerCharactersAllSkinsSettings::Describe(Fields<PlayerCharactersAllSkinsSettings>& fields) {
    fields.Add("_allSkins", &PlayerCharactersAllSkinsSettings::_allSkins);
}

// The first match wins, so a later skin with the same id can't be found. The entries are
// dereferenced without a check, which relies on `Loaded` having removed the empty ones.
Ref<PlayerCharacterSkinSettings> PlayerCharactersAllSkinsSettings::GetSkinSettings(std::string_view skinId) const {
    for (const auto& skin : _allSkins) {
        if (skin->SkinId() == skinId) return skin;
    }
    Log::Error("Skin not found. Id: {}", skinId);
    return Fallback();
}

// Empty entries must go before the size is checked: a list of nothing but nulls then counts as
// empty and is refused. With null, A, B, the list becomes A, B and A is the fallback. `Fallback`
// depends on this, as `front` of an empty vector is undefined.
void PlayerCharactersAllSkinsSettings::Loaded() {
    std::erase(_allSkins, nullptr);
    if (_allSkins.empty()) throw ContentError("the list needs at least one skin");
}
