#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that aren't UTF-8 become replacement characters.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
