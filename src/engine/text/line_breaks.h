#pragma once

namespace engine {

/// Spaces and line ends: they take no room at the end of a line.
bool IsBlank(char32_t character);

/// Whether a line may end between two characters: after blanks and hyphens, between Chinese and Japanese characters
/// except around their punctuation, and in Thai where the spelling shows that a syllable ends.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
