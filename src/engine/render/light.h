#pragma once

#include "engine/engine.h"

namespace engine {

/// Sunlight along its object's forward axis. One shines at a time: the active scene's, or else the one enabled last.
/// What it doesn't reach is tinted with the global shader colour "_ShadowColor".
class Light final : public Component {
public:
    static void Describe(Fields<Light>& fields);
    /// Null when none is enabled; the world is then lit from above, without shadows.
    static const Light* Current();

    Color color;
    float intensity = 1;
    bool shadows = true;
    float shadowDistance = 32;  ///< From the camera. The shorter, the crisper the shadows.

private:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace engine
