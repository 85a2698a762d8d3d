#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/event.h"

namespace engine {

struct Language {
    static void Describe(Fields<Language>& fields);

    std::string name;        ///< What code and the saved choice call it.
    std::string code;        ///< Its key in the files of locale/.
    std::string nativeName;  ///< What its speakers call it.
    /// Device locales, such as "zh-TW", that mean this language although they begin with another's code.
    std::vector<std::string> locales;
};

/// The terms of every file in locale/, in the languages of settings/languages.
class Localization {
public:
    static const std::vector<Language>& Languages();
    /// The saved choice, else the device's language, else the first.
    static const std::string& CurrentLanguage();
    static int CurrentIndex();
    /// Saves the choice; texts that show a term follow by themselves. Throws for a name that is not listed.
    static void SetLanguage(const std::string& name);
    /// Told at launch, as a locale such as "de-AT". One whose language is not listed is ignored.
    static void SetDeviceLanguage(const std::string& locale);
    static inline StaticEvent<> onLanguageChanged;

    static bool HasTerm(const std::string& term);
    /// An unknown term logs an error and stands for itself.
    static std::string Translate(const std::string& term);
    static std::vector<std::string> Terms();
};

/// A field that names a term. Reading an unknown one is an error with file and line.
class LocalizedString {
public:
    LocalizedString() = default;
    explicit LocalizedString(std::string term) : _term(std::move(term)) {}

    const std::string& Term() const { return _term; }
    bool IsSet() const { return !_term.empty(); }
    /// In the current language; empty when no term is set.
    std::string ToString() const { return IsSet() ? Localization::Translate(_term) : std::string(); }
    /// With `values` in place of "{0}", "{1}" and so on.
    template <class... Values>
    std::string Format(const Values&... values) const {
        return FillPlaceholders(ToString(), {fmt::to_string(values)...});
    }
    bool operator==(const LocalizedString&) const = default;

private:
    std::string _term;
};

template <>
struct Codec<LocalizedString> {
    static void Read(LocalizedString& value, const Data& data, const ReadContext& context);
    static Data Write(const LocalizedString& value) { return value.IsSet() ? Data(value.Term()) : Data(); }
};

/// The asset settings/languages.
struct LanguageSettings : Asset {
    static void Describe(Fields<LanguageSettings>& fields) { fields.Add("languages", &LanguageSettings::languages); }

    std::vector<Language> languages;
};

}  // namespace engine
