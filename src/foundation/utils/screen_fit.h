#pragma once

#include "engine/ui/rect.h"

// Both keep a piece of UI clear of notches and system bars. They look once, when it starts.

namespace Shimrea {

/// Moves its rect down by the screen's whole unsafe height.
class TopOffsetSafeArea : public engine::Widget {
public:
    static constexpr float DEFAULT_SREEN_HEIGHT = 1920;

    void CheckSafeArea();

private:
    void BeforeFirstFrame() override { CheckSafeArea(); }
};

}  // namespace Shimrea

NAMED_ENUM(ScreenSide, Top, Bottom);

/// Cuts the unsafe strip of one side off a rect that is as high as the screen.
class SafeAreaSizeOffset : public engine::Component {
public:
    static void Describe(engine::Fields<SafeAreaSizeOffset>& fields);

private:
    void BeforeFirstFrame() override;

    engine::Ref<engine::Rect> _rt;
    ScreenSide _side = ScreenSide::Top;
};
