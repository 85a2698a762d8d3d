#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace MorvaneSDK {

NAMED_ENUM(SystemLanguage, English, French, Spanish, Japanese, Thai, Portuguese, Turkish, ChineseSimplified, Vietnamese,
           Russian, Korean, Hindi, Indonesian, German, Italian, ChineseTraditional, Unknown);

struct EntryModel {
    std::string Key;
    std::vector<std::string> Texts;  ///< One for each language, in their order.
};

struct LocalizationModel {
    std::vector<std::string> Languages;
    std::vector<EntryModel> Entries;
};

namespace LocalizationJsonParser {
/// Text that can't be read is logged, and gives nothing.
std::optional<LocalizationModel> Parse(std::string_view json);
}  // namespace LocalizationJsonParser

/// The SDK's own few texts. They follow the device's language, not the one chosen in the game.
class LocalizationManager {
public:
    LocalizationManager();

    /// A text that is already there stays.
    void AddTranslations(const std::optional<LocalizationModel>& model);
    /// Falls back to English; empty for an unknown key.
    std::string Translate(const std::string& key) const { return Translate(key, _currentLanguage); }

    engine::Event<SystemLanguage> OnLanguageChanged;

private:
    using TextTranslations = std::map<SystemLanguage, std::string>;

    std::string Translate(const std::string& key, SystemLanguage language) const;

    std::map<std::string, TextTranslations> _texts;
    SystemLanguage _currentLanguage;
};

}  // namespace MorvaneSDK
