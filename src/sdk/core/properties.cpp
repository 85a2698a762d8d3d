/*
 * Stores parameters as a flat list and turns single values into text. Keys are found by a linear
 * scan, and all additions go through `Set`, which is what keeps each key unique.
 */
#include "sdk/core/properties.h"

#include <algorithm>

#include "sdk/core/json_utility.h"

namespace MorvaneSDK {

// Defined here because `Value` is still incomplete where the header defines this class.
Properties::Properties() = default;

Properties::Properties(std::initializer_list<Entry> entries) {
    // A repeated key follows the rule of `Set`: a=1, b=2, a=3 ends as a=3, b=2.
    for (const auto& [key, value] : entries) Set(key, value);
}

void Properties::Set(std::string key, Value value) {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    if (found != _entries.end()) {
        found->second = std::move(value);
    } else {
        _entries.emplace_back(std::move(key), std::move(value));
    }
}

void Properties::SetAll(const Properties& other) {
    for (const auto& [key, value] : other) Set(key, value);
}

// The pointer leads into the vector, so adding another key may invalidate it.
const Value* Properties::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    return found == _entries.end() ? nullptr : &found->second;
}

bool Properties::empty() const {
    return _entries.empty();
}

std::vector<Properties::Entry>::const_iterator Properties::begin() const {
    return _entries.begin();
}

std::vector<Properties::Entry>::const_iterator Properties::end() const {
    return _entries.end();
}

std::string Value::ToString() const {
    if (std::holds_alternative<std::monostate>(*this)) return "";
    // Text and flags are answered before the serializer, since JSON would put quotes around the
    // one and write the other in lower case.
    if (const auto* text = std::get_if<std::string>(this)) return *text;
    if (const auto* flag = std::get_if<bool>(this)) return *flag ? "True" : "False";
    return JsonUtility::Serialize(*this);
}

}  // namespace MorvaneSDK
