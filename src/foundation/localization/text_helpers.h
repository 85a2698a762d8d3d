#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/text.h"

// The composed texts do their work once, in the language that is current when they start.

/// Keeps two texts that stand side by side at one size: that of the one that had to shrink more. When the language
/// changes, both fit themselves again with the new fonts and share the new size; a pair that is hidden then does so
/// when it shows.
class TextSizeCopy : public engine::Component {
public:
    static void Describe(engine::Fields<TextSizeCopy>& fields);

private:
    /// What a text had before it was made to share a size.
    struct Given {
        explicit Given(const engine::Text& text);

        float size;
        bool isAutoSizing;
        bool isWrapping;
    };

    void BeforeFirstFrame() override;
    void Enabled() override;
    void Disabled() override;
    void OnChangeLanguage(int /*indexLanguage*/) { ShareSizeAgain(); }
    void ShareSizeAgain();
    /// Gives both texts back what they had, lets them fit, and then holds the larger at the smaller's size.
    engine::Routine ShareSize();

    engine::Ref<engine::Text> _textThis;
    engine::Ref<engine::Text> _textLinked;
    std::vector<std::string> _wrappingLanguages;  ///< Those whose words need a second line.

    std::optional<std::pair<Given, Given>> _given;  ///< Once it has started.
    int _sharedIn = -1;                             ///< The language whose size they share.
    engine::RoutineHandle _sharing;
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
