/*
 * Fits and composes texts for the current language. One component holds a pair of texts at a
 * common size: it notes their look before its first frame, and each sharing run starts from that
 * look, waits a frame and then fixes the larger text. A change of language starts a new run, and
 * so does enabling after a change that was missed. The other two build their string once and hand
 * it to a text component.
 */
#include "foundation/localization/text_helpers.h"

#include <algorithm>

#include "foundation/events/game_events.h"

using namespace engine;

void TextSizeCopy::Describe(Fields<TextSizeCopy>& fields) {
    fields.Add("_textThis", &TextSizeCopy::_textThis)
        .Add("_textLinked", &TextSizeCopy::_textLinked)
        .Add("_wrappingLanguages", &TextSizeCopy::_wrappingLanguages);
}

TextSizeCopy::Given::Given(const Text& text)
    : size(text.GivenSize()), isAutoSizing(text.IsAutoSizing()), isWrapping(text.IsWrapping()) {}

void TextSizeCopy::BeforeFirstFrame() {
    // Must come before the first run, which overwrites these settings. Later runs start from them,
    // so a size that shrank for one language doesn't limit the next.
    _given.emplace(*_textThis, *_textLinked);
    ShareSizeAgain();
}

void TextSizeCopy::Enabled() {
    GameEvents::OnChangeLanguage.Add(this, &TextSizeCopy::OnChangeLanguage);
    // Hidden when the language changed, it missed the news; the new fonts are in place by now.
    if (_sharedIn != Localization::CurrentIndex()) ShareSizeAgain();
}

void TextSizeCopy::Disabled() {
    GameEvents::OnChangeLanguage.Remove(this, &TextSizeCopy::OnChangeLanguage);
}

void TextSizeCopy::ShareSizeAgain() {
    // Before its first frame, it has nothing to go back to; it starts then.
    if (!_given) return;
    // Ends a run that still waits for its frame, so that two quick changes don't leave two runs at
    // work on the same texts.
    _sharing.Stop();
    _sharing = StartRoutine(ShareSize());
}

Routine TextSizeCopy::ShareSize() {
    // Read before the wait: if the language changes meanwhile, _sharedIn won't match the current
    // one, and the next Enabled shares again.
    const int language = Localization::CurrentIndex();
    const bool wraps = std::ranges::count(_wrappingLanguages, Localization::CurrentLanguage()) > 0;
    for (const auto& [text, given] : {std::pair{_textThis, _given->first}, {_textLinked, _given->second}}) {
        text->SetFontSize(given.size);
        text->SetAutoSizing(given.isAutoSizing);
        text->SetWrapping(given.isWrapping || wraps);
    }
    // By then both have their words and their rects, and the fonts that the language was announced with.
    co_await NextFrame{};

    // Sizes of 36 and 28 give 28, and the text at 36 is fixed there. At equal sizes _textThis is
    // the one that is fixed.
    const float size = std::min(_textThis->FontSize(), _textLinked->FontSize());
    Text& larger = _textThis->FontSize() < _textLinked->FontSize() ? *_textLinked : *_textThis;
    // Off before the size is set, or the text could fit itself again and lose the shared size.
    larger.SetAutoSizing(false);
    larger.SetFontSize(size);
    _sharedIn = language;
}

void TranslateAppend::Describe(Fields<TranslateAppend>& fields) {
    fields.Add("_textLocalized", &TranslateAppend::_textLocalized)
        .Add("_textToAdd", &TranslateAppend::_textToAdd)
        .Add("_textComponent", &TranslateAppend::_textComponent)
        .Add("_atStart", &TranslateAppend::_atStart);
}

void TranslateAppend::BeforeFirstFrame() {
    const std::string translation = _textLocalized.ToString();
    // No space is put between the parts; one that is wanted must be in _textToAdd or the
    // translation.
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
