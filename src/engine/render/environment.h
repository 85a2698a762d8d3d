#pragma once

#include "engine/render/material.h"

namespace engine {

/// A scene's sky and fog.
class Environment final : public Component {
public:
    static void Describe(Fields<Environment>& fields);
    /// The active scene's, or else the one enabled last, or else a spare one with the defaults.
    static Environment& Current();

    Ref<Material> sky;  ///< Without one the sky is plain fog.
    bool fog = true;
    Color fogColor{0.8f, 0.93f, 1};  ///< Also the colour of the horizon.
    float fogStart = 35;
    float fogEnd = 135;

private:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace engine
