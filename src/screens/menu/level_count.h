#pragma once

#include "engine/engine.h"
#include "engine/text/localization.h"

namespace engine {
class Text;
}

/// Names the level that was next when the label appeared. A win doesn't change it.
class LevelCount : public engine::Component {
public:
    static void Describe(engine::Fields<LevelCount>& fields);

    void LevelComplete_OnChanged(int value);

private:
    void Enabled() override;

    engine::Ref<engine::Text> _textLevel;
    bool _isUpperCase = true;
    engine::LocalizedString _levelTranslation;
};
