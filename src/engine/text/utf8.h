#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Takes one character off the front of `text`, which must not be empty.
char32_t TakeCharacter(std::string_view& text);

/// Bytes that aren't UTF-8 become replacement characters.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
