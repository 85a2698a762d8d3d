#pragma once

#include "engine/ui/layout.h"

// Layouts that size their own rect.

namespace engine {

/// Covers the part of its parent, which must fill the screen, that no notch or system bar hides.
class SafeArea : public Layout {
private:
    void Arrange() override;
};

NAMED_ENUM(AspectMode, InsideParent, AroundParent, KeepWidth, KeepHeight);

/// Keeps the ratio of its width to its height.
class AspectFitter : public Layout {
public:
    static void Describe(Fields<AspectFitter>& fields);

    float Ratio() const { return _ratio; }
    void SetRatio(float ratio);

private:
    void Arrange() override;

    float _ratio = 1;
    AspectMode _mode = AspectMode::InsideParent;
};

/// Takes the height of the text on its object if that wraps, and otherwise its width.
class TextFitter : public Layout {
private:
    void Arrange() override;
};

}  // namespace engine
