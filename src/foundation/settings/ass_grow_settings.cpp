/*
 * Derives a body's size limits and reach from its health. The curves do the main work, so changing
 * the size curve also moves the lower limit and the reach that are computed from it.
 */
#include "foundation/settings/ass_grow_settings.h"

using namespace engine;

namespace Shimrea {

namespace {

// Both constants are health values, not sizes; they become sizes only through SizeAt.
constexpr float THINNEST_HEALTH = -3;
constexpr float REFERENCE_HEALTH = 30;

}  // namespace

void AssGrowSettings::Describe(Fields<AssGrowSettings>& fields) {
    fields.Add("_scaleCurveDynamicGrow", &AssGrowSettings::_scaleCurveDynamicGrow);
    fields.Add("_scaleCurveDynamicThin", &AssGrowSettings::_scaleCurveDynamicThin);
    fields.Add("_scaleCurveFinishDynamicGrow", &AssGrowSettings::_scaleCurveFinishDynamicGrow);
    fields.Add("_assSizeAtHealth", &AssGrowSettings::_assSizeAtHealth);
    fields.Add("_durationCorutineGrowUp", &AssGrowSettings::_durationCorutineGrowUp);
    fields.Add("_durationCorutineGrowDown", &AssGrowSettings::_durationCorutineGrowDown);
    fields.Add("_controlAssRotation", &AssGrowSettings::_controlAssRotation);
    fields.Add("_assLengthShimra", &AssGrowSettings::_assLengthShimra);
    fields.Add("_blendShapeMode", &AssGrowSettings::_blendShapeMode);
    fields.Add("_thinSizeAtHealth", &AssGrowSettings::_thinSizeAtHealth);
    fields.Add("_thinSizeClamp", &AssGrowSettings::_thinSizeClamp);
}

float AssGrowSettings::ClampThinSize(float size) const {
    return Clamp(size, _thinSizeClamp.x, _thinSizeClamp.y);
}

// The floor is read from the curve on each call, so it follows a skin's own settings.
float AssGrowSettings::ClampMinSize(float size) const {
    return std::max(size, SizeAt(THINNEST_HEALTH));
}

float AssGrowSettings::AssLengthAt(float health) const {
    const float referenceSize = SizeAt(REFERENCE_HEALTH);
    // The share stops at 1, so health beyond the reference adds no reach. A reference size of 0
    // would divide by zero and gives share 0, the shortest reach.
    const float share = referenceSize == 0 ? 0 : std::clamp(SizeAt(health) / referenceSize, 0.0f, 1.0f);
    // With sizes 20 and 80 the share is 0.25, and a reach pair of (1, 3) gives 1.5.
    return std::lerp(_assLengthShimra.x, _assLengthShimra.y, share);
}

}  // namespace Shimrea
