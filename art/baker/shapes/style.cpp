/*
 * Resolves the names, colours and counts that recipes write, and fails at the recipe that holds
 * the mistake. Palette and Library are filled first and then looked up, while a Style hands both
 * down to nested parts. Each step into a named entry works on a copy of the Style, so a change
 * inside never reaches the parts around it.
 */
#include "baker/shapes/style.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

namespace baker {
namespace {

constexpr int DEEPEST_USE = 16;
constexpr int MOST_STEPS = 256;

std::optional<unsigned> ParseDigits(std::string_view text, int base) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

void Palette::Define(const Recipe& colors) {
    if (colors && !colors.IsMap()) colors.Fail("colours are given as {name: colour}");
    // Read runs before the entry is made, so "gold: gold-20" darkens the gold that was already
    // there.
    for (const Recipe& color : colors.Items()) _colors[color.Key()] = Read(color);
}

vec3 Palette::Read(const Recipe& color) const {
    const std::string& text = color.Text();
    const size_t sign = text.find_first_of("+-");
    const std::string name = text.substr(0, sign);
    const std::optional<unsigned> hex = name.size() == 6 ? ParseDigits(name, 16) : std::nullopt;
    const std::optional<unsigned> percent = sign == std::string::npos ? 0 : ParseDigits(text.substr(sign + 1), 10);
    const bool isNamed = _colors.contains(name);
    if ((!isNamed && !hex) || !percent) color.Fail(fmt::format("unknown colour '{}'", text));

    // A defined name wins over the same text read as hex. "ff8000" splits into 255, 128 and 0,
    // which gives about (1, 0.5, 0).
    const vec3 base = isNamed ? _colors.at(name) : vec3(*hex >> 16, *hex >> 8 & 255, *hex & 255) / 255.0f;
    if (*percent == 0) return base;
    return glm::mix(base, text[sign] == '+' ? vec3(1) : base * DEEPEST_SHADE, *percent / 100.0f);
}

void Library::Add(const Recipe& file) {
    if (file && !file.IsMap()) file.Fail("a recipe file is a map from names to lists");
    for (const Recipe& entry : file.Items()) {
        if (!_entries.emplace(entry.Key(), entry).second)
            entry.Fail(fmt::format("the name '{}' is taken", entry.Key()));
    }
}

const Recipe& Library::Find(const Recipe& name) const {
    const auto entry = _entries.find(name.Text());
    if (entry == _entries.end()) name.Fail(fmt::format("there is nothing called '{}'", name.Text()));
    return entry->second;
}

int Style::Count(const Recipe& count, int fallback, int least) const {
    const int wanted = count.Int(fallback);
    if (wanted < 1 || wanted > MOST_STEPS)
        count.Fail(fmt::format("'{}' must be from 1 to {}", count.Key(), MOST_STEPS));
    // The limit holds for the written number, before scaling: 5 at a detail of 0.5 is 2.5 and
    // rounds to 3, while a detail above 1 may pass MOST_STEPS.
    return std::max(least, static_cast<int>(std::lround(wanted * detail)));
}

Style Style::Inside(const Recipe& name) const {
    // A cycle is found by depth alone, so an honest chain of more than 16 nested uses fails as
    // well.
    if (depth >= DEEPEST_USE) name.Fail(fmt::format("'{}' uses itself", name.Text()));
    Style inner = *this;
    ++inner.depth;
    return inner;
}

}  // namespace baker
