#pragma once

#include <array>

#include "engine/render/skinned_model.h"

// What the extra steps of a skin add to its rig.

class CharacterRigBonesReference;

/// Makes a skirt wave more while its wearer moves.
class SkirtWavingSpeedController : public engine::Component {
public:
    engine::Ref<engine::Material> skirtMaterial;
    engine::Ref<engine::Object> trackTransform;

private:
    /// Her speed is measured over this many frames.
    static constexpr int POSITIONS_CACHE_SIZE = 7;

    void BeforeFirstFrame() override;
    void Update() override;

    float _amplitudeBase = 0;
    float _speedBase = 0;
    std::array<double, POSITIONS_CACHE_SIZE> _time{};
    std::array<engine::Vec3, POSITIONS_CACHE_SIZE> _positions;
};

/// Makes a skirt grow with the body under it.
class SkirtBlendShape : public engine::Component {
public:
    engine::Ref<engine::SkinnedModel> sender;
    engine::Ref<engine::SkinnedModel> receiver;
    int blendshapeId = 1;
    float difference = 0;  ///< The share by which the skirt is wider.

private:
    void Update() override;
};

/// Where a tail sits on the slimmest and on the biggest body.
struct TailPoses {
    static void Describe(engine::Fields<TailPoses>& fields);

    engine::Curve _curve;  ///< From flat to curvy, by the body's share of `_maxBlendshape`.
    engine::Vec3 _positionFlat;
    engine::Vec3 _rotationFlat;
    engine::Vec3 _positionCurvy;
    engine::Vec3 _rotationCurvy;
    float _maxBlendshape = 100;
};

/// Keeps a tail on the surface of a growing body.
class HorsemanTailAdjust : public engine::Component {
public:
    static constexpr const char* TailBoneName = "Tail01";

    void Initialize(CharacterRigBonesReference& rigRefs, const TailPoses& poses);

private:
    void LateUpdate() override;

    engine::Ref<engine::Object> _tailTransform;
    engine::Ref<engine::SkinnedModel> _source;
    TailPoses _poses;
};
