/*
 * Loads the SDK's translations from JSON and looks them up in the device's language. Parse gives a
 * model or nothing, AddTranslations merges it into a table by key and language, and Translate
 * reads that table, falling back to English. The device's language is read once, in the
 * constructor. File codes and device locales are matched separately, because they name some
 * languages differently.
 */
#include "sdk/core/localization_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/services.h"
#include "sdk/core/csharp_utility.h"
#include "sdk/core/logger.h"

namespace MorvaneSDK {
namespace {

using CSharpUtility::IsBlank;

/// In the order of `SystemLanguage`.
constexpr std::string_view CODES[] = {"en", "fr", "es", "ja", "th", "pt", "tr", "zh_HANS",
                                      "vi", "ru", "ko", "hi", "in", "de", "it", "zh_HANT"};
// Codes are matched to languages by position, so a language added to one list but not the other
// stops the build.
static_assert(std::size(CODES) == static_cast<std::size_t>(SystemLanguage::Unknown));

// The match is exact. A code that isn't found gives the end position, 16, which is the value of
// Unknown.
SystemLanguage LanguageOfCode(std::string_view code) {
    return static_cast<SystemLanguage>(std::ranges::find(CODES, code) - std::begin(CODES));
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Tested before the region is cut off, since "zh" alone is taken as simplified. "pt-BR" is cut
    // to "pt" and found in the table.
    if (locale == "zh-TW" || locale == "zh-HK" || locale == "zh-MO") return SystemLanguage::ChineseTraditional;
    const std::string_view language = locale.substr(0, locale.find('-'));
    if (language == "zh") return SystemLanguage::ChineseSimplified;
    return language == "id" ? SystemLanguage::Indonesian : LanguageOfCode(language);
}

}  // namespace

std::optional<LocalizationModel> LocalizationJsonParser::Parse(std::string_view text) {
    using nlohmann::json;
    using Strings = std::vector<std::string>;
    // Missing fields get empty defaults, but a field of the wrong type throws, and then the whole
    // file is dropped, not just that entry.
    try {
        const json file = json::parse(text);
        LocalizationModel model{.Languages = file.value("Languages", Strings())};
        for (const json& entry : file.value("Entries", json())) {
            model.Entries.push_back({entry.value("Key", ""), entry.value("Texts", Strings())});
        }
        return model;
    } catch (const json::exception& error) {
        LogError("Failed to parse JSON: {}", error.what());
        return std::nullopt;
    }
}

LocalizationManager::LocalizationManager()
    : _currentLanguage(LanguageOfLocale(platform::Get<platform::IDevice>().Locale())) {}

void LocalizationManager::AddTranslations(const std::optional<LocalizationModel>& model) {
    if (!model) return;
    for (const EntryModel& entry : model->Entries) {
        if (IsBlank(entry.Key)) continue;
        // Texts and languages pair up by index; the shorter list sets the end, and the surplus is
        // ignored.
        for (std::size_t i = 0; i < std::min(entry.Texts.size(), model->Languages.size()); ++i) {
            // A blank text is not stored, so a lookup falls back to English. A key whose texts are
            // all blank never enters the table.
            if (IsBlank(entry.Texts[i])) continue;
            const SystemLanguage language = LanguageOfCode(model->Languages[i]);
            if (language == SystemLanguage::Unknown) {
                LogInfo("Not supported language: {}", model->Languages[i]);
            } else {
                _texts[entry.Key].try_emplace(language, entry.Texts[i]);
            }
        }
    }
}

// Calls itself at most once: a miss in English returns empty instead of trying again. A device
// language of Unknown is never stored, so it takes the English path.
std::string LocalizationManager::Translate(const std::string& key, SystemLanguage language) const {
    if (IsBlank(key)) return "";
    const auto translations = _texts.find(key);
    if (translations == _texts.end()) {
        LogError("Key {} is not presented.", key);
        return "";
    }
    if (const auto text = translations->second.find(language); text != translations->second.end()) return text->second;

    LogWarning("Text with key:{} in not presented in {}", key, engine::EnumName(language));
    if (language == SystemLanguage::English) return "";
    LogInfo("Trying to get text ({}) in default language: English", key);
    return Translate(key, SystemLanguage::English);
}

}  // namespace MorvaneSDK
