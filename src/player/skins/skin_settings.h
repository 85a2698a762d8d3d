#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/settings/ass_grow_settings.h"
#include "player/animation/animation_names.h"

class CharacterRigBonesReference;

namespace engine {
class AnimatorController;
class Texture;
}  // namespace engine

/// The skin that the girl starts in.
inline constexpr const char* DEFAULT_SKIN_ID = "Default";

NAMED_ENUM(PortraitPlacement, Battle, Market, TrySkin);

/// Adapts a fresh rig to its skin. A step belongs to the skin, so all who wear the skin share it.
class CharacterSkinDoAdditionalAction : public engine::Referable {
public:
    /// Whether it runs once the animator is ready, and not right after the rig is made.
    virtual bool AfterAnimator() const { return false; }
    virtual void Do(CharacterRigBonesReference& rigReferences, AnimationsSet animationsSet) = 0;
    /// Starts loading what `Do` will need. May be called many times.
    virtual void LoadRequiredAssets() {}
    /// True while it still works after `Do` has returned.
    virtual bool Running() const { return false; }
};

/// One skin. Its parts are loaded when asked for; a part that fails to load is logged and comes back empty.
class PlayerCharacterSkinSettings : public engine::Asset {
public:
    template <class T>
    using Callback = std::function<void(engine::Ref<T>)>;

    static void Describe(engine::Fields<PlayerCharacterSkinSettings>& fields);

    /// Also the id of the skin's store item.
    const std::string& SkinId() const { return _skinId; }
    const engine::Ref<Shimrea::AssGrowSettings>& AssGrowSettings() const { return _assGrowSettings; }
    engine::Vec3 RigScale() const { return _rigScale; }
    const std::string& MainRendererName() const { return _mainRendererName; }

    void InstantiateCharacterRig(engine::Ref<engine::Object> parent, Callback<engine::Object> callback) const;
    engine::Ref<engine::Object> InstantiateCharacterRigImmediate(const engine::Ref<engine::Object>& parent) const;
    void LoadAnimation(AnimationsSet set, Callback<engine::AnimatorController> callback) const;
    engine::Ref<engine::AnimatorController> LoadAnimationImmediate(AnimationsSet set) const;
    void LoadPortrait(PortraitPlacement placement, Callback<engine::Texture> callback) const;
    engine::Ref<engine::Texture> LoadPortraitImmediate(PortraitPlacement placement) const;

    void PreLoadExtraStepsAssets() const;
    /// A step that fails is logged, and the others still run.
    void DoAdditionalActions(CharacterRigBonesReference& rigReferences, bool afterAnimator, AnimationsSet set) const;
    bool ExtraStepsRunning() const;

private:
    using ControllerRef = engine::AssetRef<engine::AnimatorController>;
    using PortraitRef = engine::AssetRef<engine::Texture>;

    const ControllerRef& ControllerFor(AnimationsSet set) const;
    const PortraitRef& PortraitFor(PortraitPlacement placement) const;

    std::string _skinId;
    engine::Ref<Shimrea::AssGrowSettings> _assGrowSettings;
    engine::Vec3 _rigScale{1};
    std::string _mainRendererName;
    engine::AssetRef<engine::Template> _characterRig;
    ControllerRef _characterAnimatorAction;
    ControllerRef _characterAnimatorShimra;
    ControllerRef _characterAnimatorMeta;
    ControllerRef _characterAnimatorSlap;
    ControllerRef _characterAnimatorSlapEnemy;
    ControllerRef _characterAnimatorOther;
    PortraitRef _portraitBattleSprite;
    PortraitRef _portraitMarketSprite;
    PortraitRef _portraitTrySkinSprite;
    std::vector<std::unique_ptr<CharacterSkinDoAdditionalAction>> _extraSteps;
};

/// Every skin there is.
class PlayerCharactersAllSkinsSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<PlayerCharactersAllSkinsSettings>& fields);

    /// An unknown id is logged and gives the fallback.
    engine::Ref<PlayerCharacterSkinSettings> GetSkinSettings(std::string_view skinId) const;
    const engine::Ref<PlayerCharacterSkinSettings>& Fallback() const { return _allSkins.front(); }

private:
    void Loaded() override;

    std::vector<engine::Ref<PlayerCharacterSkinSettings>> _allSkins;
};
