/*
 * Translates terms through lists of texts that run parallel to `Languages()`, so that one index,
 * the current language's, picks the right text for every term. The index is that of the chosen
 * language, else that of the device's. The dictionary is filled from the locale files and checked
 * against the language list, which therefore has to be loadable first. Changing the language only
 * moves the index, saves the name and raises the event; the texts stay as they were read.
 */
#include "engine/text/localization.h"

#include <map>

#include "engine/engine.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

constexpr const char* LANGUAGE_KEY = "Language";

// `field` serves as the projection of the search, so names and codes share it. The first match
// wins, and no match gives an empty optional.
std::optional<int> IndexWhere(std::string Language::* field, const std::string& value) {
    const std::vector<Language>& languages = Localization::Languages();
    const auto found = std::ranges::find(languages, value, field);
    return found == languages.end() ? std::nullopt : std::optional<int>(found - languages.begin());
}

/// A plain text serves every language.
std::vector<std::string> ReadTranslations(const Data& term) {
    std::vector<std::string> texts;
    for (const Language& language : Localization::Languages()) {
        // Adds exactly one text per language, in list order, because `Translate` indexes the
        // result with `CurrentIndex()`.
        texts.push_back(term.IsText() ? term.Text() : term[language.code].Text());
    }
    if (term.IsText()) return texts;
    // The loop above asks only for listed codes, so a misspelt key would go unnoticed without this
    // second pass.
    for (const Data& text : term.Members()) {
        if (!IndexWhere(&Language::code, text.Key())) text.Fail(fmt::format("unknown language '{}'", text.Key()));
    }
    return texts;
}

struct Dictionary {
    Dictionary() {
        for (const std::string& path : Assets::ListFiles("locale")) {
            if (!path.ends_with(".yaml")) continue;
            Guarded([&] {
                const Data file = Assets::ReadYaml(path);
                for (const Data& term : file.Members()) Guarded([&] { Add(term); });
            });
        }
    }

    void Add(const Data& term) {
        // `emplace` leaves an existing entry alone: the term that was read first keeps its texts
        // and the later one is reported.
        if (!terms.emplace(term.Key(), ReadTranslations(term)).second) {
            term.Fail(fmt::format("the term '{}' is in another file too", term.Key()));
        }
    }

    std::map<std::string, std::vector<std::string>> terms;
};

struct Choice {
    // The choice is stored by name, so it survives a reordering of the list. A saved name that is
    // no longer listed gives no index, and the device's language applies.
    std::optional<int> chosen = IndexWhere(&Language::name, Preferences::GetString(LANGUAGE_KEY, ""));
    int ofDevice = 0;
};

PerRun<Dictionary> dictionary;
PerRun<Choice> choice;

}  // namespace

void Language::Describe(Fields<Language>& fields) {
    fields.Add("name", &Language::name)
        .Add("code", &Language::code)
        .Add("nativeName", &Language::nativeName)
        .Add("locales", &Language::locales);
}

const std::vector<Language>& Localization::Languages() {
    return Assets::Load<LanguageSettings>("languages")->languages;
}

const std::string& Localization::CurrentLanguage() {
    return Languages().at(CurrentIndex()).name;
}

int Localization::CurrentIndex() {
    return choice->chosen.value_or(choice->ofDevice);
}

void Localization::SetLanguage(const std::string& name) {
    const std::optional<int> index = IndexWhere(&Language::name, name);
    if (!index) throw std::invalid_argument(fmt::format("There is no language '{}'", name));
    if (*index == CurrentIndex()) return;
    // The index has to change before the event is raised, so that listeners who translate again
    // get the new language.
    choice->chosen = index;
    Preferences::SetString(LANGUAGE_KEY, name);
    onLanguageChanged();
}

void Localization::SetDeviceLanguage(const std::string& locale) {
    // "de-AT" is cut to "de"; a locale without a hyphen is used whole, as `find` then returns
    // `npos`. An unlisted code gives index 0.
    choice->ofDevice = IndexWhere(&Language::code, locale.substr(0, locale.find('-'))).value_or(0);
    for (int index = 0; const Language& language : Languages()) {
        // A full match overrides the code found above: "zh-TW" first selects the language with
        // code "zh", then the one that lists "zh-TW". If several list it, the last wins.
        if (std::ranges::count(language.locales, locale) > 0) choice->ofDevice = index;
        ++index;
    }
}

bool Localization::HasTerm(const std::string& term) {
    return dictionary->terms.contains(term);
}

std::string Localization::Translate(const std::string& term) {
    const auto found = dictionary->terms.find(term);
    if (found != dictionary->terms.end()) return found->second.at(CurrentIndex());
    Log::Error("Unknown term '{}'", term);
    return term;
}

std::vector<std::string> Localization::Terms() {
    std::vector<std::string> terms;
    for (const auto& [term, texts] : dictionary->terms) terms.push_back(term);
    return terms;
}

void Codec<LocalizedString>::Read(LocalizedString& value, const Data& data, const ReadContext&) {
    value = data.IsEmpty() ? LocalizedString() : LocalizedString(data.Text());
    // An unset string skips the check, so a field may be left empty.
    if (value.IsSet() && !Localization::HasTerm(value.Term()))
        data.Fail(fmt::format("unknown term '{}'", value.Term()));
}

}  // namespace engine
