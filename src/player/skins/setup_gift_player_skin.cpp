/*
 * Prepares a skin's preview by following the skin controller's moments. RigChanged places the rig
 * and hides its models, AnimatorChanged picks the pose, and SkinChanged sets layer and shader,
 * shows the models and starts the last scaling. The renderers collected in RigChanged are shared
 * by the later stages and by SetBlendMaterial, so each new rig has to pass through it first.
 */
#include "player/skins/setup_gift_player_skin.h"

#include "engine/animation/animator.h"
#include "foundation/saves/saves.h"
#include "player/animation/ass_grow.h"
#include "player/skins/character_rig_bones_reference.h"
#include "player/skins/skin_settings.h"

using namespace engine;

namespace {
constexpr const char* POSE_TRIGGER = "TrySkin";
constexpr Vec3 TWIRL_POSITION{26, -513, 0};
constexpr Vec3 TWIRL_EULER{1.614f, -19.591f, 2.638f};
}  // namespace

void SetupGiftPlayerSkin::SkinTransformAlteration::Describe(Fields<SkinTransformAlteration>& fields) {
    fields.Add("skinId", &SkinTransformAlteration::skinId)
        .Add("positionDelta", &SkinTransformAlteration::positionDelta)
        .Add("scaleDelta", &SkinTransformAlteration::scaleDelta);
}

void SetupGiftPlayerSkin::Describe(Fields<SetupGiftPlayerSkin>& fields) {
    using Setup = SetupGiftPlayerSkin;
    fields.Add("_rigRefs", &Setup::_rigRefs)
        .Add("_giftLayer", &Setup::_giftLayer)
        .Add("_rotate", &Setup::_rotate)
        .Add("_rotationSpeed", &Setup::_rotationSpeed)
        .Add("_assGrow2", &Setup::_assGrow2)
        .Add("_assSize", &Setup::_assSize)
        .Add("_applyShader", &Setup::_applyShader)
        .Add("_shader", &Setup::_shader)
        .Add("_outlineWidth", &Setup::_outlineWidth)
        .Add("_outlineColor", &Setup::_outlineColor)
        .Add("_notFilled", &Setup::_notFilled)
        .Add("_notFilledOutline", &Setup::_notFilledOutline)
        .Add("_blendMax", &Setup::_blendMax)
        .Add("_blendMin", &Setup::_blendMin)
        .Add("abOverride", &Setup::abOverride)
        .Add("_localPosition", &Setup::_localPosition)
        .Add("_localEuler", &Setup::_localEuler)
        .Add("_localScaleMultiplier", &Setup::_localScaleMultiplier)
        .Add("_skinTransformAlterations", &Setup::_skinTransformAlterations);
}

void SetupGiftPlayerSkin::SetBlendMaterial(float valueBlend) {
    // This reaches just the present rig's models, so the value has to be set again after a change
    // of skin. It is passed on as given, without limiting it to _blendMin and _blendMax.
    for (const Ref<SkinnedModel>& renderer : _renderers) {
        for (const Ref<Material>& material : renderer->OwnMaterials()) material->SetFloat("_Blend", valueBlend);
    }
}

void SetupGiftPlayerSkin::RigChanged(const PlayerCharacterSkinSettings& skin, Object& rig) {
    const auto listed = std::ranges::find(_skinTransformAlterations, skin.SkinId(), &SkinTransformAlteration::skinId);
    // A skin that isn't listed gets a default alteration, which moves and scales nothing.
    const auto alteration = listed != _skinTransformAlterations.end() ? *listed : SkinTransformAlteration{};
    _scaleDelta = alteration.scaleDelta;
    // The skin's own shift is added to either position, while the rotation has no correction for
    // single skins.
    rig.SetLocalPosition(alteration.positionDelta + (Twirls() ? TWIRL_POSITION : _localPosition));
    rig.SetLocalEuler(Twirls() ? TWIRL_EULER : _localEuler);

    // The preview stays hidden until its skin has loaded.
    _renderers = GetAllInChildren<SkinnedModel>(Inactive::Include);
    for (const Ref<SkinnedModel>& renderer : _renderers) renderer->SetEnabled(false);
}

void SetupGiftPlayerSkin::AnimatorChanged(const PlayerCharacterSkinSettings&, engine::Animator& animator) {
    _animator = animator;
    // With abOverride set, the pose trigger is left out, and a twirl is asked for by ID and Idle
    // instead.
    if (!abOverride) animator.SetTrigger(POSE_TRIGGER);
    if (Twirls()) {
        animator.SetInt("ID", 1);
        animator.SetTrigger("Idle");
    }
    _assGrow2->Switch(_assSize, StateAssGrow::None);
}

// The skin's extra steps have ended by now, so layer and shader go onto the models as those steps
// left them.
void SetupGiftPlayerSkin::SkinChanged() {
    for (const Ref<SkinnedModel>& renderer : _renderers) {
        renderer->Owner().SetLayer(_giftLayer);
        if (_applyShader) {
            for (const Ref<Material>& material : renderer->OwnMaterials()) ApplyShader(*material);
        }
        // Showing comes after painting, so a model isn't seen with its former shader.
        renderer->SetEnabled(true);
    }
    StartTask(*this, ScaleNextFrame());
}

void SetupGiftPlayerSkin::Enabled() {
    // There is no animator before the first AnimatorChanged, which sets the trigger itself.
    if (_animator && !abOverride) _animator->SetTrigger(POSE_TRIGGER);
}

void SetupGiftPlayerSkin::Update() {
    // Turning waits for an animator, which is handed over only after the rig has been indexed;
    // GetRigTransform is empty without a rig.
    if (!_rotate || !_animator) return;
    Object& rig = *_rigRefs->GetRigTransform();
    // The step follows frame time: at a speed of 90, half a second turns the rig by 45 degrees at
    // any frame rate.
    rig.SetLocalEuler(rig.LocalEuler() + UP * (_rotationSpeed * Time::Delta()));
}

bool SetupGiftPlayerSkin::Twirls() const {
    // The saved value counts only for a preview with abOverride, and its case doesn't matter.
    return abOverride && EqualsIgnoreCase(Saves::WinScreenAnim.Value(), "girlTwirlsHerButt");
}

// The fill itself isn't set here; it comes through SetBlendMaterial.
void SetupGiftPlayerSkin::ApplyShader(Material& material) const {
    material.SetShader(_shader);
    material.SetFloat("_OutlineWidth", _outlineWidth);
    material.SetColor("_OutlineColor", _outlineColor);
    material.SetColor("_NotFilled", _notFilled);
    material.SetColor("_NotFilledOutline", _notFilledOutline);
    material.SetFloat("_BlendMax", _blendMax);
    material.SetFloat("_BlendMin", _blendMin);
}

Routine SetupGiftPlayerSkin::ScaleNextFrame() {
    // By then a waiting request may have replaced the rig, and that one is scaled by its own change.
    const Ref<Object> rig = _rigRefs->GetRigTransform();
    co_await NextFrame{};
    // The controller has already set the rig's scale, and this multiplies it, so it may run only
    // once for a rig. The correction is added to the multiplier: scale 2, multiplier 1 and
    // correction 0.1 give 2.2.
    if (rig) rig->SetLocalScale(rig->LocalScale() * (_localScaleMultiplier + _scaleDelta));
}
