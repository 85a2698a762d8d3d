#include "platform/desktop/desktop_remote_config.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "platform/time_text.h"

namespace platform {

using namespace engine;

namespace {

using nlohmann::json;

constexpr const char* FILE_NAME = "remote-config.json";
/// Larger than any set of variants: a file above it is not read at all.
constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;
/// An event filter needs three levels. Deeper values are left out as they are read, so that a hostile file can't
/// exhaust the stack when one is built or thrown away.
constexpr int MAX_DEPTH = 8;
/// The depth at which the parser reports the values of the file's own keys.
constexpr int KEY_DEPTH = 1;
/// What a number too large for a double is read as. No key takes a number that large, and an object that holds one
/// does not hold what the file says.
constexpr double STAND_IN = 1e300;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether `token` is a number in JSON's form, -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, that is too large for a
/// double, such as 1e400: the parser would give up on the whole file at it. One too close to zero it reads as 0.
bool IsTooLargeNumber(std::string_view token) {
    std::size_t at = token.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < token.size() && IsDigit(token[at])) ++at;
        return at - from;
    };
    const std::size_t whole = digits();
    const bool isBelowOne = whole == 1 && token[at - 1] == '0';
    if (whole == 0 || (whole > 1 && token[at - whole] == '0')) return false;
    // The power of ten of the first digit that isn't 0, before the exponent.
    auto power = static_cast<std::int64_t>(whole) - 1;
    if (at < token.size() && token[at] == '.') {
        const std::size_t from = ++at;
        if (digits() == 0) return false;
        if (isBelowOne) power = -1 - static_cast<std::int64_t>(std::min(token.find_first_not_of('0', from), at) - from);
    }
    std::int64_t exponent = 0;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        const std::size_t from = ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        if (digits() == 0) return false;
        // Beyond this only its sign matters.
        constexpr std::int64_t FAR = std::int64_t{1} << 40;
        exponent = std::clamp(ParseInt64(token.substr(from)).value_or(token[from] == '-' ? -FAR : FAR), -FAR, FAR);
    }
    if (at != token.size() || power + exponent < std::numeric_limits<double>::max_exponent10) return false;
    double number = 0;
    return std::from_chars(token.data(), token.data() + token.size(), number).ec == std::errc::result_out_of_range;
}

/// Writes over each number that is too large for a double with `STAND_IN` of the same sign, padded with blanks to the
/// same length, so that the parser reads the file and only that number's key is left out.
void TameHugeNumbers(std::string& text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') {
            // Past the string, escapes and all.
            while (++at < text.size() && text[at] != '"') at += text[at] == '\\' ? 1 : 0;
        } else if (text[at] == '-' || IsDigit(text[at])) {
            const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
            if (IsTooLargeNumber(std::string_view(text).substr(at, end - at))) {
                // As short as the shortest number too large, 1e309.
                const std::string_view standIn = text[at] == '-' ? "-1e300" : "1e300";
                text.replace(at, end - at, fmt::format("{:<{}}", standIn, end - at));
            }
            at = end - 1;
        }
    }
}

/// Parses the file, leaving out any value that is nested too deeply; `tooDeep` names their keys.
json ParseShallow(std::string text, std::set<std::string>& tooDeep) {
    TameHugeNumbers(text);
    std::string key;
    return json::parse(text, [&](int depth, json::parse_event_t event, json& parsed) {
        if (depth == KEY_DEPTH && event == json::parse_event_t::key) key = parsed.get<std::string>();
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (!opens || depth < MAX_DEPTH) return true;
        tooDeep.insert(key);
        return false;
    });
}

/// Whether the value is or holds a number that stands in for one too large to be read. Any other number inside an
/// object stands as it is written, however large: no key reads it as a number.
bool HoldsStandIn(const json& value) {
    if (value.is_number()) return std::abs(value.get<double>()) >= STAND_IN;
    return value.is_structured() && std::ranges::any_of(value, HoldsStandIn);
}

IRemoteConfigClient::Values Parse(const std::string& text) {
    std::set<std::string> tooDeep;
    json file = ParseShallow(text, tooDeep);
    if (!file.is_object()) throw std::runtime_error("it is not a JSON object");
    for (const std::string& key : tooDeep) {
        Log::Warning("{}: \"{}\" is nested too deeply; ignored", FILE_NAME, key);
        file.erase(key);
    }

    IRemoteConfigClient::Values values;
    for (const auto& [key, value] : file.items()) {
        if (value.is_null() || value.is_array()) {
            Log::Warning("{}: \"{}\" can't be {}; ignored", FILE_NAME, key, value.type_name());
        } else if ((value.is_number() && std::abs(value.get<double>()) > std::numeric_limits<int>::max()) ||
                   HoldsStandIn(value)) {
            Log::Warning("{}: \"{}\" is out of range; ignored", FILE_NAME, key);
        } else {
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return values;
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return EqualsIgnoreCase(text, word); });
}

}  // namespace

std::optional<IRemoteConfigClient::Values> ReadRemoteConfigFile() {
    try {
        std::error_code error;
        const std::optional<std::string> text = ReadFile(DataFolder::Path() / FILE_NAME, error, MAX_FILE_BYTES);
        if (error == std::errc::no_such_file_or_directory) return IRemoteConfigClient::Values();
        if (error == std::errc::file_too_large) throw std::runtime_error("it is too large");
        if (!text) throw std::runtime_error("it can't be read: " + error.message());
        // The parser takes a NUL byte for the end of the text, and would read what stands before it alone.
        if (text->find('\0') != std::string::npos) throw std::runtime_error("it holds a NUL byte");
        return Parse(*text);
    } catch (const std::exception& failure) {
        Log::Warning("{} is ignored: {}", FILE_NAME, failure.what());
        return std::nullopt;
    }
}

void DesktopRemoteConfig::SetDefaults(Values defaults, std::function<void()> done) {
    Record("SetDefaults");
    _defaults = std::move(defaults);
    _active.insert(_defaults.begin(), _defaults.end());
    Later(std::move(done));
}

void DesktopRemoteConfig::Fetch(std::chrono::seconds cacheAge, std::function<void(bool)> done) {
    Record("Fetch", cacheAge.count());
    Later([this, done] {
        if (const auto values = isThrottled || NetworkError() ? std::nullopt : ReadRemoteConfigFile()) {
            _fetched = *values;
            _info = {.lastFetchStatus = FetchStatus::Success, .fetchTime = TimeText(Time::Wall())};
        } else {
            _info.lastFetchStatus = FetchStatus::Failure;
            _info.lastFetchFailureReason = isThrottled ? FetchFailureReason::Throttled : FetchFailureReason::Error;
        }
        done(true);
    });
}

void DesktopRemoteConfig::Activate(std::function<void(bool)> done) {
    Record("Activate");
    Later([this, done] {
        Values values = _fetched;
        values.insert(_defaults.begin(), _defaults.end());
        done(std::exchange(_active, values) != values);
    });
}

bool DesktopRemoteConfig::GetBool(const std::string& key) const {
    const std::string text = GetString(key);
    if (IsOneOf(text, {"1", "true", "t", "yes", "y", "on"})) return true;
    if (!IsOneOf(text, {"0", "false", "f", "no", "n", "off", ""})) {
        Log::Warning("{}: \"{}\" is neither true nor false", FILE_NAME, key);
    }
    return false;
}

std::int64_t DesktopRemoteConfig::GetLong(const std::string& key) const {
    const std::string text = GetString(key);
    const std::optional<std::int64_t> number = ParseInt64(text);
    if (!number && !text.empty()) Log::Warning("{}: \"{}\" is not a whole number in range", FILE_NAME, key);
    return number.value_or(0);
}

std::string DesktopRemoteConfig::GetString(const std::string& key) const {
    const auto value = _active.find(key);
    return value == _active.end() ? "" : value->second;
}

}  // namespace platform
