/*
 * Turns the attribution client's JSON text into properties and passes them on only when their
 * content differs from what was last passed on. The text goes through ParseConversion and
 * ContentHash, and the result is compared with the hash kept in Preferences, so the comparison
 * holds across runs. Blank text, broken JSON and JSON that is not an object all end without an
 * event and leave the saved hash as it was.
 */
#include "sdk/analytics/vendors/apps_flyer_listener.h"

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/storage/preferences.h"
#include "sdk/core/csharp_utility.h"
#include "sdk/core/logger.h"

namespace MorvaneSDK {

using namespace engine;

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* HASH_KEY = "MorvaneSDK.AppsFlyer.ConversionHash";
/// Far more than real data has, and far less than would overflow the stack.
constexpr int MAX_DEPTH = 32;

Value ToValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Must stand before the general number test, which integers pass too: 3 becomes an int64, 3.0
    // a double.
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        std::vector<Value> list;
        for (const Json& item : json) list.push_back(ToValue(item));
        return list;
    }
    if (json.is_null()) return {};
    Properties members;
    for (const auto& [key, member] : json.items()) members.Set(key, ToValue(member));
    return members;
}

/// Empty unless the text is an object. Throws when it is not JSON.
Properties ParseConversion(const std::string& text) {
    // The depth is checked during the parse, so ToValue, which calls itself once per level, never
    // has to walk a deeper tree.
    const Json json = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) throw std::runtime_error("Nested too deeply");
        return true;
    });
    if (!json.is_object()) return {};
    Properties data;
    for (const auto& [key, value] : json.items()) {
        if (!EqualsIgnoreCase(key, "idfa") && !EqualsIgnoreCase(key, "advertising_id")) data.Set(key, ToValue(value));
    }
    return CSharpUtility::ToSortedDictionary(data);
}

/// FNV-1a, since the hash is saved and must not depend on the build.
int ContentHash(const Properties& data) {
    std::uint32_t hash = 2166136261u;
    for (const auto& [key, value] : data) {
        // A repeat that differs only in this flag gives the same hash and so doesn't count as new.
        if (EqualsIgnoreCase(key, "is_first_launch")) continue;
        for (const unsigned char byte : fmt::format("[{}, {}]", key, value.ToString()))
            hash = (hash ^ byte) * 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace

std::optional<int> AppsFlyerListener::LastReceivedConversionHash() {
    return Preferences::Has(HASH_KEY) ? std::optional(Preferences::GetInt(HASH_KEY)) : std::nullopt;
}

void AppsFlyerListener::onConversionDataSuccess(const std::string& conversionData) {
    if (CSharpUtility::IsBlank(conversionData)) return;
    Properties data;
    try {
        data = ParseConversion(conversionData);
    } catch (const std::exception& error) {
        LogError("Error while parsing {} conversion! Conversion: {}; Exception: {}", SERVICE_NAME, conversionData,
                 error.what());
    }
    if (data.empty()) return;

    const int hash = ContentHash(data);
    // With nothing saved yet the optional is empty and equals no hash, so the first data gets
    // through.
    if (LastReceivedConversionHash() == hash) return;
    // Saved before the event is raised, so a listener that calls LastReceivedConversionHash
    // already gets the hash of this data.
    Preferences::SetInt(HASH_KEY, hash);
    OnConversionDataReceived(*this, data);
}

}  // namespace MorvaneSDK
