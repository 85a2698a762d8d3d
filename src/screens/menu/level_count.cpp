/*
 * Writes the number of the level to play into a label each time the label is enabled.
 */
#include "screens/menu/level_count.h"

#include "engine/ui/text.h"
#include "foundation/saves/saves.h"

using namespace engine;

void LevelCount::Describe(Fields<LevelCount>& fields) {
    fields.Add("_textLevel", &LevelCount::_textLevel)
        .Add("_isUpperCase", &LevelCount::_isUpperCase)
        .Add("_levelTranslation", &LevelCount::_levelTranslation);
}

void LevelCount::Enabled() {
    LevelComplete_OnChanged(Saves::LevelComplete.Value());
}

void LevelCount::LevelComplete_OnChanged(int value) {
    // With 4 levels complete the label names level 5.
    std::string label = _levelTranslation.Format(value + 1);
    for (char& letter : label) {
        // Only ASCII letters change: 'l' (108) becomes 'L' (76), while the bytes of multi-byte
        // UTF-8 letters pass untouched.
        if (_isUpperCase && letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    _textLevel->SetText(std::move(label));
}
