#pragma once

namespace engine {

inline constexpr char32_t WORD_MARK = U'\u200B';

/// Spaces and line ends: they take no room at the end of a line.
bool IsBlank(char32_t character);

/// Whether a line may end between two characters: after blanks and hyphens, between Chinese and Japanese characters
/// except around their punctuation, and in Thai where the spelling shows that a syllable ends. That guess can
/// split a word, so it is not made in a text that has a `WORD_MARK` between its words.
bool CanBreakBetween(char32_t before, char32_t after, bool hasWordMarks);

}  // namespace engine
