#pragma once

#include "engine/render/skinned_model.h"
#include "player/skins/skin_listener.h"

class AssGrow2;

/// Poses and paints the preview of a skin on a screen.
class SetupGiftPlayerSkin : public engine::Component, public ITriggeredBySkinChange {
public:
    /// A correction for one skin.
    struct SkinTransformAlteration {
        static void Describe(engine::Fields<SkinTransformAlteration>& fields);

        std::string skinId;
        engine::Vec3 positionDelta;
        float scaleDelta = 0;
    };

    static void Describe(engine::Fields<SetupGiftPlayerSkin>& fields);

    engine::Ref<engine::Animator> Animator() const { return _animator; }
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    /// How far the preview is filled in with colour.
    void SetBlendMaterial(float valueBlend);

    void RigChanged(const PlayerCharacterSkinSettings& skin, engine::Object& rig) override;
    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, engine::Animator& animator) override;
    void SkinChanged() override;

private:
    void Enabled() override;
    void Update() override;
    bool Twirls() const;
    void ApplyShader(engine::Material& material) const;
    engine::Routine ScaleNextFrame();

    engine::Ref<CharacterRigBonesReference> _rigRefs;
    engine::Layer _giftLayer;
    bool _rotate = false;
    float _rotationSpeed = 0;  ///< Degrees a second.
    engine::Ref<AssGrow2> _assGrow2;
    float _assSize = 0;

    bool _applyShader = false;
    engine::Ref<engine::Shader> _shader;
    float _outlineWidth = 0;
    engine::Color _outlineColor;
    engine::Color _notFilled;
    engine::Color _notFilledOutline;
    float _blendMax = 0;
    float _blendMin = 0;

    bool abOverride = false;  ///< This is the win screen's preview, whose pose follows a remote value.
    engine::Vec3 _localPosition;
    engine::Vec3 _localEuler;
    float _localScaleMultiplier = 1;
    std::vector<SkinTransformAlteration> _skinTransformAlterations;

    float _scaleDelta = 0;
    std::vector<engine::Ref<engine::SkinnedModel>> _renderers;
    engine::Ref<engine::Animator> _animator;
};
