#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Numbers to text and back, whatever the locale, and a few string tools.

namespace engine {

/// Exactly `decimals` digits after the point; halves round away from zero.
std::string FormatFixed(double value, int decimals);
/// At most `decimals` digits after the point, without trailing zeros.
std::string FormatTrimmed(double value, int decimals);
/// Up to seven significant digits: "2500", "0.1".
std::string FormatGeneral(float value);
/// Puts `values` in place of "{0}", "{1}" and so on. Other braces stand as they are, so any text is safe.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

// The whole text, blanks around it aside, must be one finite number that the type can hold.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces: "a,,b" has three.
std::vector<std::string> Split(std::string_view text, char separator);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
