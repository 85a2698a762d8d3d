#pragma once

#include "engine/engine.h"

namespace Shimrea {

/// How sizes are spread over the blend shapes.
NAMED_ENUM(BlendShapeMode, Shape0, ShapeClassic0_1);

/// How a body's size follows its health. A skin may bring its own.
class AssGrowSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<AssGrowSettings>& fields);

    float SizeAt(float health) const { return _assSizeAtHealth.Evaluate(health); }
    float SizeThinAt(float health) const { return _thinSizeAtHealth.Evaluate(health); }
    float ClampThinSize(float size) const;
    /// Keeps a size from falling below that of the thinnest body.
    float ClampMinSize(float size) const;
    /// How far the body reaches in a dance battle.
    float AssLengthAt(float health) const;

    const engine::Curve& ScaleCurveDynamicGrow() const { return _scaleCurveDynamicGrow; }
    const engine::Curve& ScaleCurveDynamicThin() const { return _scaleCurveDynamicThin; }
    const engine::Curve& ScaleCurveFinishDynamicGrow() const { return _scaleCurveFinishDynamicGrow; }
    float DurationCorutineGrowUp() const { return _durationCorutineGrowUp; }
    float DurationCorutineGrowDown() const { return _durationCorutineGrowDown; }
    bool ControlAssRotation() const { return _controlAssRotation; }
    Shimrea::BlendShapeMode BlendShapeMode() const { return _blendShapeMode; }

private:
    engine::Curve _scaleCurveDynamicGrow;        ///< The wobble of growing.
    engine::Curve _scaleCurveDynamicThin;        ///< The wobble of thinning.
    engine::Curve _scaleCurveFinishDynamicGrow;  ///< The wobble of growing at the finish.
    engine::Curve _assSizeAtHealth;              ///< Blend-shape weight over health.
    float _durationCorutineGrowUp = 0.2f;        ///< Seconds.
    float _durationCorutineGrowDown = 0.2f;      ///< Seconds.
    bool _controlAssRotation = false;            ///< Size also turns the two hip bones.
    /// Her reach in a dance battle, from the smallest size to the reference size.
    engine::Vec2 _assLengthShimra{0};
    Shimrea::BlendShapeMode _blendShapeMode = Shimrea::BlendShapeMode::Shape0;
    engine::Curve _thinSizeAtHealth;  ///< Weight of the thin shape over health.
    engine::Vec2 _thinSizeClamp{0};   ///< The least and the most of that weight.
};

}  // namespace Shimrea
