/*
 * Separates marked-up text into characters and one style for each, in a single pass from the
 * front. Style tags change a running style that is copied to every ordinary character after them,
 * while a sprite tag adds a placeholder and a name. Styles do not nest: a closing tag goes back to
 * the default, not to the style before.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <cstdint>

#include "engine/text/utf8.h"

namespace engine {
namespace {

/// The whole number between `prefix` and `suffix`, when that is all that the tag holds.
std::optional<std::uint32_t> NumberIn(std::string_view tag, std::string_view prefix, std::string_view suffix,
                                      int base) {
    if (!tag.starts_with(prefix)) return {};
    std::uint32_t number = 0;
    const char* end = tag.data() + tag.size();
    const auto [rest, error] = std::from_chars(tag.data() + prefix.size(), end, number, base);
    // Parsing stops at the first character that is no digit, and the remainder must equal the
    // suffix: "size=60%" leaves "%" and gives 60, while "size=60" is refused. So is a number that
    // overflows.
    if (error != std::errc{} || std::string_view(rest, end) != suffix) return {};
    return number;
}

/// Returns false for what is not a style tag.
bool Restyle(CharacterStyle& style, std::string_view tag) {
    if (const auto rgb = NumberIn(tag, "color=#", "", 16)) {
        // Shifts bind tighter than `&`: FFB020 gives 255, 176 and 32.
        style.color = glm::vec4(*rgb >> 16 & 0xFF, *rgb >> 8 & 0xFF, *rgb & 0xFF, 255) / 255.0f;
    } else if (const auto percent = NumberIn(tag, "size=", "%", 10)) {
        style.scale = static_cast<float>(*percent) / 100;
    } else if (tag == "/color") {
        style.color.reset();
    } else if (tag == "/size") {
        style.scale = 1;
    } else if (tag == "u" || tag == "/u") {
        style.underlined = tag == "u";
    } else {
        return false;
    }
    return true;
}

}  // namespace

MarkedUpText MarkedUpText::Parse(std::string_view utf8) {
    constexpr std::string_view SPRITE = "sprite=";
    MarkedUpText text;
    CharacterStyle style;
    while (!utf8.empty()) {
        // A "<" that is never closed gives an empty tag, which `Restyle` refuses, so it ends up as
        // an ordinary character.
        const size_t close = utf8.front() == '<' ? utf8.find('>') : std::string_view::npos;
        const std::string_view tag = close == std::string_view::npos ? "" : utf8.substr(1, close - 1);
        if (tag.starts_with(SPRITE)) {
            text.characters += PICTURE;
            // The index is the size before the name is added below. Only the scale carries over to
            // a sprite, not colour or underline.
            text.styles.push_back({.scale = style.scale, .sprite = static_cast<int>(text.sprites.size())});
            text.sprites.emplace_back(tag.substr(SPRITE.size()));
            utf8.remove_prefix(close + 1);
        } else if (Restyle(style, tag)) {
            utf8.remove_prefix(close + 1);
        } else {
            // Takes just the "<" of an unknown tag, so in "<b <u>" the inner tag still works.
            text.characters += TakeCharacter(utf8);
            text.styles.push_back(style);
        }
    }
    return text;
}

}  // namespace engine
