#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace MorvaneSDK {

NAMED_ENUM(ScreenOrientation, Portrait, LandscapeLeft);

/// Tells when the screen turns or changes its size. The first frame always counts as a change of size.
class ScreenOrientationService : public engine::Component {
public:
    ScreenOrientation CurrentOrientation() const { return _orientation; }

    engine::Event<ScreenOrientation> OnOrientationChanged;
    engine::Event<engine::Vec2> OnScreenSizeChanged;

private:
    void Created() override;
    void LateUpdate() override;

    ScreenOrientation _orientation = ScreenOrientation::Portrait;
    engine::Vec2 _size{0};
};

/// Logical pixels at each edge of the screen that a notch or a system bar covers.
struct Insets {
    std::string ToString() const;

    int Top = 0, Right = 0, Bottom = 0, Left = 0;
};

class ScreenUtility {
public:
    /// The system's own insets where it has any, else those of the engine's safe area.
    Insets GetScreenInsets() const;
    static Insets SafeAreaInsets();
};

}  // namespace MorvaneSDK
