#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// What the tags around a character ask for.
struct CharacterStyle {
    std::optional<glm::vec4> color;
    float scale = 1;
    bool underlined = false;
    int sprite = -1;  ///< Index into `MarkedUpText::sprites` when the character is a picture.

    bool operator==(const CharacterStyle&) const = default;
};

/// A text with its tags taken out: `<sprite=icons/coin>`, `<sprite=0>`, `<color=#FFB020>`, `<size=60%>` and `<u>`.
struct MarkedUpText {
    /// Stands in the text where a sprite goes.
    static constexpr char32_t PICTURE = U'\uFFFC';

    /// Anything else in angle brackets stays as written. Bytes that aren't UTF-8 become replacement characters.
    static MarkedUpText Parse(std::string_view utf8);

    std::u32string characters;
    std::vector<CharacterStyle> styles;  ///< One for each character.
    std::vector<std::string> sprites;
};

}  // namespace engine
