/*
 * Decodes UTF-8 from the front of a view, one character per call. Every call takes at least one
 * byte, so broken input comes to an end too.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 is 11100010, so three bytes. A single one marks a
    // continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte is not taken, so it can start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    return code < SMALLEST_OF_LENGTH[length] || code > 0x10FFFF || isSurrogate ? REPLACEMENT : code;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

}  // namespace engine
