#include "foundation/localization/text_helpers.h"

#include <algorithm>

using namespace engine;

void TextSizeCopy::Describe(Fields<TextSizeCopy>& fields) {
    fields.Add("_textThis", &TextSizeCopy::_textThis)
        .Add("_textLinked", &TextSizeCopy::_textLinked)
        .Add("_wrappingLanguages", &TextSizeCopy::_wrappingLanguages);
}

Routine TextSizeCopy::ShareSize() const {
    if (std::ranges::count(_wrappingLanguages, Localization::CurrentLanguage()) > 0) {
        _textThis->SetWrapping(true);
        _textLinked->SetWrapping(true);
    }
    // By then both have their words and their rects.
    co_await NextFrame{};

    const float size = std::min(_textThis->FontSize(), _textLinked->FontSize());
    Text& larger = _textThis->FontSize() < _textLinked->FontSize() ? *_textLinked : *_textThis;
    larger.SetAutoSizing(false);
    larger.SetFontSize(size);
}

void TranslateAppend::Describe(Fields<TranslateAppend>& fields) {
    fields.Add("_textLocalized", &TranslateAppend::_textLocalized)
        .Add("_textToAdd", &TranslateAppend::_textToAdd)
        .Add("_textComponent", &TranslateAppend::_textComponent)
        .Add("_atStart", &TranslateAppend::_atStart);
}

void TranslateAppend::BeforeFirstFrame() {
    const std::string translation = _textLocalized.ToString();
    _textComponent->SetText(_atStart ? _textToAdd + translation : translation + _textToAdd);
}

void TranslateFormat::Describe(Fields<TranslateFormat>& fields) {
    fields.Add("_textFormat", &TranslateFormat::_textFormat)
        .Add("_fillValues", &TranslateFormat::_fillValues)
        .Add("_textComponent", &TranslateFormat::_textComponent);
}

void TranslateFormat::BeforeFirstFrame() {
    _textComponent->SetText(FillPlaceholders(_textFormat.ToString(), _fillValues));
}
