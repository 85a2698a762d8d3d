/*
 * Drives a skirt and a tail from the body that wears them, frame by frame. The skirt's waving
 * follows the wearer's measured speed, its blend shape follows one of another model, and the tail
 * moves between two stored poses. The skirt components rely on references set right after they are
 * added, while the tail gets its own through `Initialize`.
 */
#include "player/skins/skin_accessories.h"

#include "player/skins/character_rig_bones_reference.h"

using namespace engine;

namespace {

/// Keeps the first measurements from dividing by zero.
constexpr double TIME_START_OFFSET = 0.00001;
constexpr float CHARACTER_MOVE_SPEED_THRESHOLD = 3.5f;
constexpr float MULTIPLIER_IDLE = 0.3f;
constexpr float MULTIPLIER_MOVE = 0.75f;
constexpr const char* AMPLITUDE_PARAMETER = "_Amplitude";
constexpr const char* SPEED_PARAMETER = "_Speed";

}  // namespace

void SkirtWavingSpeedController::BeforeFirstFrame() {
    _positions.fill(trackTransform->Position());
    for (int i = 0; i < POSITIONS_CACHE_SIZE; ++i) {
        _time[i] = Time::PreciseNow() - TIME_START_OFFSET * (POSITIONS_CACHE_SIZE - i);
    }
    // Read once, because `Update` writes the same two parameters. Scaling their current values
    // instead would shrink them further every frame.
    _amplitudeBase = skirtMaterial->GetFloat(AMPLITUDE_PARAMETER);
    _speedBase = skirtMaterial->GetFloat(SPEED_PARAMETER);
}

void SkirtWavingSpeedController::Update() {
    const Vec3 position = trackTransform->Position();
    // The front slot holds the sample from seven frames ago. At 60 frames a second that is about
    // 0.117 s, so moving means more than 3.5 * 0.117 = 0.41 units from there.
    const double travelAtThreshold = CHARACTER_MOVE_SPEED_THRESHOLD * (Time::PreciseNow() - _time.front());
    const bool isMoving = glm::distance(position, _positions.front()) > travelAtThreshold;
    const float factor = isMoving ? MULTIPLIER_MOVE : MULTIPLIER_IDLE;
    skirtMaterial->SetFloat(AMPLITUDE_PARAMETER, factor * _amplitudeBase);
    skirtMaterial->SetFloat(SPEED_PARAMETER, factor * _speedBase);

    *std::shift_left(_positions.begin(), _positions.end(), 1) = position;
    *std::shift_left(_time.begin(), _time.end(), 1) = Time::PreciseNow();
}

void SkirtBlendShape::Update() {
    // A sender weight of 40 and a difference of 0.1 give the receiver's shape 0 a weight of 44.
    receiver->SetBlendShapeWeight(0, sender->BlendShapeWeight(blendshapeId) * (1 + difference));
}

void TailPoses::Describe(Fields<TailPoses>& fields) {
    fields.Add("_curve", &TailPoses::_curve)
        .Add("_positionFlat", &TailPoses::_positionFlat)
        .Add("_rotationFlat", &TailPoses::_rotationFlat)
        .Add("_positionCurvy", &TailPoses::_positionCurvy)
        .Add("_rotationCurvy", &TailPoses::_rotationCurvy)
        .Add("_maxBlendshape", &TailPoses::_maxBlendshape);
}

void HorsemanTailAdjust::Initialize(CharacterRigBonesReference& rigRefs, const TailPoses& poses) {
    _source = rigRefs.GetMainRenderer();
    _tailTransform = rigRefs.GetAnyTransform(TailBoneName);
    _poses = poses;
}

void HorsemanTailAdjust::LateUpdate() {
    if (!_tailTransform) return;
    // A weight of 50 with a maximum of 100 reads the curve at 0.5. If the curve gives 0.25 there,
    // the tail sits a quarter of the way to the curvy pose. The maximum must not be zero.
    const float curviness = _poses._curve.Evaluate(_source->BlendShapeWeight(0) / _poses._maxBlendshape);
    _tailTransform->SetLocalPosition(Lerp(_poses._positionFlat, _poses._positionCurvy, curviness));
    _tailTransform->SetLocalEuler(Lerp(_poses._rotationFlat, _poses._rotationCurvy, curviness));
}
