/*
 * Turns the source text of an enum's member list into a table of names and values, which is then
 * searched in declaration order.
 */
#include "engine/core/enum.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/format.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& entry : Split(declaration, ',')) {
        // Skips the empty piece that a trailing comma leaves.
        if (Trim(entry).empty()) continue;
        const std::vector<std::string> sides = Split(entry, '=');
        // Counts as the compiler does: "None, Burger = 4, BurgerBig" gives 0, 4 and 5.
        const std::optional<int> value = sides.size() == 1 ? next : ParseInt(sides[1]);
        if (!value) throw std::logic_error("A named enum takes plain decimal values only: " + entry);
        _members.push_back({std::string(Trim(sides[0])), *value});
        next = *value + 1;
    }
}

std::string EnumTable::NameOf(int value) const {
    // Where two members share a value, the first declared gives the name.
    const auto member = std::ranges::find(_members, value, &Member::value);
    return member != _members.end() ? member->name : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member != _members.end() ? std::optional(member->value) : std::nullopt;
}

}  // namespace engine
