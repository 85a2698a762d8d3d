#pragma once

#include <string>

#include "engine/ui/button.h"

namespace MorvaneSDK {

/// Marks an object that only developers' own builds of the SDK keep.
class DevelopmentBuild : public engine::Component {
private:
    void BeforeFirstFrame() override { Owner().Destroy(); }
};

class DestroyButton : public engine::Button {
public:
    static void Describe(engine::Fields<DestroyButton>& fields);

private:
    void Clicked() override;

    engine::Ref<engine::Object> _targetObject;  ///< Its own object when there is none.
};

/// Gives the text on its object one of the SDK's own texts.
class TMPTextLocalizer : public engine::Component {
public:
    static void Describe(engine::Fields<TMPTextLocalizer>& fields);

private:
    void Enabled() override;
    void Disabled() override;
    void UpdateText();

    std::string _textKey;
};

}  // namespace MorvaneSDK
