#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/text.h"

// Each of these does its work once, in the language that is current when it starts.

/// Keeps two texts that stand side by side at one size: that of the one that had to shrink more.
class TextSizeCopy : public engine::Component {
public:
    static void Describe(engine::Fields<TextSizeCopy>& fields);

private:
    void BeforeFirstFrame() override { StartRoutine(ShareSize()); }
    engine::Routine ShareSize() const;

    engine::Ref<engine::Text> _textThis;
    engine::Ref<engine::Text> _textLinked;
    std::vector<std::string> _wrappingLanguages;  ///< Those whose words need a second line.
};

/// Shows a translation with a fixed text joined directly to it.
class TranslateAppend : public engine::Component {
public:
    static void Describe(engine::Fields<TranslateAppend>& fields);

private:
    void BeforeFirstFrame() override;

    engine::LocalizedString _textLocalized;
    std::string _textToAdd;
    engine::Ref<engine::Text> _textComponent;
    bool _atStart = false;  ///< The fixed text comes first.
};

/// Shows a translation with fixed values in its placeholders.
class TranslateFormat : public engine::Component {
public:
    static void Describe(engine::Fields<TranslateFormat>& fields);

private:
    void BeforeFirstFrame() override;

    engine::LocalizedString _textFormat;
    std::vector<std::string> _fillValues;
    engine::Ref<engine::Text> _textComponent;
};
