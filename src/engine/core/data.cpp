/*
 * Reads typed values out of a tree of text nodes and reports each mismatch as a ContentError. Text
 * is the gate for the scalar readers, Items and Members for the containers, and they all end in
 * Fail, which adds the node's place. Nothing is converted ahead of time: a number is parsed at
 * each request.
 */
#include "engine/core/data.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/format.h"

namespace engine {

const std::string& Data::Text() const {
    if (!IsText()) Fail(IsEmpty() ? "expected a value (a text that starts with # needs quotes)" : "expected one value");
    return _text;
}

bool Data::Bool() const {
    // Text() runs first and throws for a node that isn't text, so _text can be used directly
    // afterwards.
    if (Text() != "true" && _text != "false") Fail(fmt::format("expected true or false, found '{}'", _text));
    return _text == "true";
}

int Data::Int() const {
    const std::optional<int> value = ParseInt(Text());
    if (!value) Fail(fmt::format("expected a whole number, found '{}'", _text));
    return *value;
}

float Data::Float() const {
    const std::optional<float> value = ParseFloat(Text());
    if (!value) Fail(fmt::format("expected a number, found '{}'", _text));
    return *value;
}

const std::vector<Data>& Data::Items() const {
    if (!IsList() && !IsEmpty()) Fail("expected a list");
    return _children;
}

const std::vector<Data>& Data::Members() const {
    if (!IsMap() && !IsEmpty()) Fail("expected a map");
    return _children;
}

const Data* Data::Find(std::string_view key) const {
    // Members() throws for a text or a list, while an empty node simply has no match. With
    // duplicate keys the first one wins.
    const auto member = std::ranges::find(Members(), key, &Data::_key);
    return member != _children.end() ? &*member : nullptr;
}

const Data& Data::operator[](std::string_view key) const {
    const Data* member = Find(key);
    if (!member) Fail(fmt::format("'{}' is missing", key));
    return *member;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Data& member : Members()) {
        // The member itself fails, not the map, so the error gives the line of the unknown key.
        if (std::ranges::find(keys, member._key) == keys.end())
            member.Fail(fmt::format("unknown key '{}'", member._key));
    }
}

void Data::Append(std::string key, Data member) {
    // The key lives in the child. This node's kind stays as constructed, and duplicates are kept.
    member._key = std::move(key);
    _children.push_back(std::move(member));
}

Data Data::WithText(std::string text) const {
    Data node(std::move(text));
    node._file = _file;
    node._line = _line;
    return node;
}

std::string Data::Where() const {
    return _file ? fmt::format("{}:{}", *_file, _line) : std::string();
}

void Data::Fail(std::string_view message) const {
    // Blame passes caught messages through here, so they gain this node's place in front of any
    // they already carry.
    throw ContentError(_file ? fmt::format("{}: {}", Where(), message) : std::string(message));
}

}  // namespace engine
