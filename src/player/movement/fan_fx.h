#pragma once

#include "foundation/audio/vibration_config.h"

/// How wind acts on the girl.
class FanFx : public engine::Component {
public:
    static void Describe(engine::Fields<FanFx>& fields);

    // Of a fan beside the track.
    engine::Curve XSpeedAnimation;                    ///< How fast it pushes her, by her size.
    engine::Curve XSpeedPositionAnimation;            ///< A factor on that, by how far downwind of the middle she is.
    engine::Curve ZSpeedAnimation;                    ///< Unused.
    engine::Ref<VibrationConfig> VibrationConfigFan;  ///< Optional.

    // Of a fan in the floor.
    engine::Curve HeightAnimation;        ///< The height of the flight, by her size.
    engine::Curve DirectionFanAnimation;  ///< The share of that height, by the flight's progress.
};
