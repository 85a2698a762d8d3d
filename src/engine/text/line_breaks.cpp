/*
 * Judges a possible line end from the two characters beside it alone, by fixed character sets and
 * code point ranges. The tests run in order of precedence: what forbids a break comes before what
 * allows one.
 */
#include "engine/text/line_breaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view BLANKS = U" \t\n\u200B\u3000";
constexpr std::u32string_view NEVER_FIRST =
    U"!%),.:;?]}»…、。，．・：；？！）」』】〉》”’ー々～ぁぃぅぇぉっゃゅょァィゥェォッャュョๆฯ";
constexpr std::u32string_view NEVER_LAST = U"([{«（「『【〈《“‘";
constexpr std::u32string_view THAI_OPENING_VOWELS = U"เแโใไ";
constexpr std::u32string_view THAI_CLOSING_SIGNS = U"ะำๆฯ์";

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool IsThai(char32_t character) {
    return character >= 0x0E01 && character <= 0x0E5B;
}

/// Korean is left out: it is written with spaces and wraps at them.
bool IsChineseOrJapanese(char32_t character) {
    return (character >= 0x2E80 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xFF01 && character <= 0xFF60);
}

}  // namespace

bool IsBlank(char32_t character) {
    return IsIn(BLANKS, character);
}

bool CanBreakBetween(char32_t before, char32_t after, bool hasWordMarks) {
    // Must come first: a blank before a closing bracket gives no break, and a run of blanks stays
    // whole behind the word that it follows.
    if (IsBlank(after) || IsIn(NEVER_FIRST, after) || IsIn(NEVER_LAST, before)) return false;
    if (IsBlank(before)) return true;
    // A hyphen may be a minus sign, so "-5" stays whole while "well-known" may part after its
    // hyphen.
    if (before == U'-') return after < U'0' || after > U'9';
    if (IsThai(before) && IsThai(after)) {
        // These vowels are written before their consonant, so one of them starts a syllable.
        return !hasWordMarks && (IsIn(THAI_OPENING_VOWELS, after) || IsIn(THAI_CLOSING_SIGNS, before));
    }
    return IsChineseOrJapanese(before) || IsChineseOrJapanese(after);
}

}  // namespace engine
