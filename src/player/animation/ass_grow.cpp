/*
 * Turns a size into blend shape weights and eases towards them, with one coroutine for each of up
 * to two shapes. Switch and SwitchFight record the size and direction, then EaseTo starts Ease,
 * which writes a weight at the end of each frame. Both shapes share the one direction, which picks
 * duration and curve. RigChanged has to deliver the settings first, since both calls return early
 * until HasRig holds. Separately, LateUpdate turns two hip bones between legs and pelvis.
 */
#include "player/animation/ass_grow.h"

#include "engine/render/skinned_model.h"
#include "player/skins/character_rig_bones_reference.h"
#include "player/skins/skin_settings.h"

using namespace engine;

namespace {

/// Below every real size, so that the first one shown is never taken for a repeat.
constexpr float SIZE_BEFORE_ANY = -3;
constexpr float BOUNCE_DIP = -0.5f;
constexpr float THIN_BOUNCE_SWELL = 1;

}  // namespace

void AssGrow2::Describe(Fields<AssGrow2>& fields) {
    fields.Add("_rigBones", &AssGrow2::_rigBones)
        .Add("_isBlendShape", &AssGrow2::_isBlendShape)
        .Add("lockAss", &AssGrow2::lockAss);
}

void AssGrow2::Switch(float assSize, StateAssGrow stateAssGrow) {
    if (!_isBlendShape || !HasRig()) return;
    _assSize = assSize;
    _stateAssGrow = stateAssGrow;
    // On a repeat, Bounce leaves the dipped weight in _grow.target, and EaseTo below takes that as
    // its starting point back to the full size.
    if (assSize == _assSizeOld) Bounce();

    // Brings a running ease to its target, so that the next one starts from the weight on screen.
    Settle(_grow);
    EaseTo(_grow, _assGrowSettings->SizeAt(assSize));
    if (HasThinShape()) {
        if (assSize != _assSizeOld) Settle(_thin);
        EaseTo(_thin, _assGrowSettings->SizeThinAt(assSize));
    }
    _assSizeOld = assSize;
}

void AssGrow2::Bounce() {
    // A size of 5 dips to 4.5 and -2 rises to -1.
    const float bounced = _assSize + (_assSize < 0 ? THIN_BOUNCE_SWELL : BOUNCE_DIP);
    _grow.target = _assGrowSettings->SizeAt(bounced);
    Show(_grow, _grow.target);
    if (!HasThinShape()) return;
    Settle(_thin);
    Show(_thin, _assGrowSettings->SizeThinAt(bounced));
}

void AssGrow2::SwitchFight(float assSize) {
    if (!HasRig()) return;
    _assSize = assSize;
    _stateAssGrow = StateAssGrow::Up;
    Show(_grow, _assGrowSettings->SizeAt(assSize + BOUNCE_DIP));
    Settle(_grow);
    EaseTo(_grow, _assGrowSettings->SizeAt(assSize));
}

void AssGrow2::ReplaceFinishCurveGrow() {
    if (HasRig()) _scaleCurveDynamicGrow = _assGrowSettings->ScaleCurveFinishDynamicGrow();
}

void AssGrow2::RigDestroyed() {
    // Stopped without Settle, which would still write to the renderer of the rig that is going.
    _grow.easing.Stop();
    _thin.easing.Stop();
}

void AssGrow2::RigChanged(const PlayerCharacterSkinSettings& skin, Object&) {
    _assGrowSettings = skin.AssGrowSettings();
    _scaleCurveDynamicGrow = _assGrowSettings->ScaleCurveDynamicGrow();
    // A thin shape takes index 0, which _thin keeps, so growth moves to index 1.
    _grow.index = HasThinShape() ? 1 : 0;
}

void AssGrow2::BeforeFirstFrame() {
    _assSizeOld = SIZE_BEFORE_ANY;
}

void AssGrow2::LateUpdate() {
    if (!_isBlendShape || !HasRig() || !_assGrowSettings->ControlAssRotation()) return;
    const auto rotationOf = [this](CharacterBone bone) { return _rigBones->GetBoneTransform(bone)->Rotation(); };
    const Quat hips = rotationOf(CharacterBone::Hips);
    _rigBones->GetBoneTransform(CharacterBone::Ass_R)
        ->SetRotation(Lerp(rotationOf(CharacterBone::UpLeg_R), hips, lockAss));
    // The left leg's bones are mirrored by a half turn.
    _rigBones->GetBoneTransform(CharacterBone::Ass_L)
        ->SetRotation(Lerp(rotationOf(CharacterBone::UpLeg_L), hips * AngleAxis(180, RIGHT), lockAss));
}

// HasThinShape reads the settings unchecked, so this has to hold first.
bool AssGrow2::HasRig() const {
    return _assGrowSettings && _rigBones->GetRigTransform();
}

bool AssGrow2::HasThinShape() const {
    return _assGrowSettings->BlendShapeMode() == Shimrea::BlendShapeMode::ShapeClassic0_1;
}

void AssGrow2::Show(const Shape& shape, float weight) const {
    _rigBones->GetMainRenderer()->SetBlendShapeWeight(shape.index, weight);
}

void AssGrow2::Settle(Shape& shape) const {
    if (!shape.easing.IsRunning()) return;
    shape.easing.Stop();
    Show(shape, shape.target);
}

void AssGrow2::EaseTo(Shape& shape, float weight) {
    const float duration = _stateAssGrow == StateAssGrow::Down ? _assGrowSettings->DurationCorutineGrowDown()
                                                               : _assGrowSettings->DurationCorutineGrowUp();
    // A task, since a preview may be dressed while its screen is still closed.
    shape.easing = StartTask(*this, Ease(&shape, std::exchange(shape.target, weight), duration));
}

// The target is read anew each frame, so SetTargetBlendShapeWeight redirects a running ease, while
// the start stays fixed.
Routine AssGrow2::Ease(const Shape* shape, float from, float duration) {
    for (float time = 0; time < duration;) {
        co_await EndOfFrame{};
        time += Time::Delta();
        const float weight = LerpUnclamped(from, shape->target, EasedShare(time / duration));
        Show(*shape,
             shape == &_grow ? _assGrowSettings->ClampMinSize(weight) : _assGrowSettings->ClampThinSize(weight));
    }
}

float AssGrow2::EasedShare(float progress) const {
    // A full share makes the first eased frame show the target already.
    if (_stateAssGrow == StateAssGrow::None) return 1;
    const bool isUp = _stateAssGrow == StateAssGrow::Up;
    return (isUp ? _scaleCurveDynamicGrow : _assGrowSettings->ScaleCurveDynamicThin()).Evaluate(progress);
}
