/*
 * Formats numbers, parses them strictly, fills numbered placeholders and takes strings apart. The
 * public parsers share one template, which reports bad input as an empty optional and does not
 * throw. FormatTrimmed builds on FormatFixed, and FillPlaceholders on ParseInt. No state is kept
 * between calls.
 */
#include "engine/core/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/format.h>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so "+5" loses its sign first. "+-5" is left whole
    // and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing `end` rejects text with a tail, such as "12px". The last test rejects "inf" and
    // "nan", which from_chars reads as floating-point values.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    // 1.005 is stored a hair below the half that its author meant.
    const double rounded = std::round(value * unit * (1 + 1e-14)) / unit;
    // Negative zero equals 0 too, so -0.001 at two decimals gives "0.00" and not "-0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatTrimmed(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    // Without a point the zeros are part of the number: "100" must not become "1".
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    // "3.00" has become "3." by now; "2.50" has become "2.5" and needs no more.
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string FormatGeneral(float value) {
    return fmt::format("{:.7G}", value == 0 ? 0.0f : value);
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    while (!text.empty()) {
        const std::size_t close = text.front() == '{' ? text.find('}') : std::string_view::npos;
        // For "{12}" the closing brace is at 3, so the two characters from 1 are parsed. "{}" and
        // "{x}" give -1 and count as plain text.
        const int index = close == std::string_view::npos ? -1 : ParseInt(text.substr(1, close - 1)).value_or(-1);
        if (index >= 0 && index < std::ssize(values)) {
            // The value goes straight to the output and is not scanned again, so a "{1}" inside it
            // stays as it is.
            filled += values[index];
            text.remove_prefix(close + 1);
        } else {
            // Moves on by one character only, so that "{{0}" still finds the "{0}" after its first
            // brace.
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    // A character that isn't blank exists at this point, so the search from the end can't fail.
    return text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        // Without a further separator `end` is npos and this takes all the rest. Empty text
        // therefore gives one empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return ToLower(left) == ToLower(right);
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Looks for the scope only before the first '<', so "a::Box<b::C>" becomes "Box<b::C>" and not
    // "C>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
