#pragma once

#include "engine/engine.h"

namespace Shimrea {

/// The dancing girls who stand in the way.
class ObstacleGirlsSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<ObstacleGirlsSettings>& fields) {
        fields.Add("_duration", &ObstacleGirlsSettings::_duration);
    }

    /// The seconds that one of their moves takes.
    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value; }

private:
    float _duration = 5;
};

}  // namespace Shimrea
