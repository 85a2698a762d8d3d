/*
 * Reads YAML into a tree of immutable values that remember their file and line, and converts them
 * to words, numbers and vectors on request. Load passes the file's text to Parse, where
 * RecipeReader builds the whole tree before returning it. Lookups hand out Recipes that share its
 * nodes, and a missing key gives an absent value instead of an error. Readings that don't fit the
 * value go through Expected and Fail, which throw with the place in the file.
 */
#include "baker/core/recipe.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace baker {

struct Recipe::Value {
    enum class Kind { Absent, Scalar, List, Map };

    // Stays Absent for a YAML null too, as Read sets it only for scalars, lists and maps: `turn:`
    // with nothing after it counts as not given.
    Kind kind = Kind::Absent;
    // One string shared by all values of a parse; null in a default Recipe, for which Fail prints
    // "?".
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string key;
    std::string text;
    std::vector<Recipe> items;
};

using Kind = Recipe::Value::Kind;

/// Copies the parser's tree, which is not safe to read from several threads, into our own.
struct RecipeReader {
    std::shared_ptr<const std::string> file;

    Recipe Read(const YAML::Node& node, std::string key, int line) const {
        auto value = std::make_shared<Recipe::Value>(Recipe::Value{.file = file, .line = line, .key = std::move(key)});
        // Shares `value` while it is still being filled, so that the duplicate check below can
        // look up the keys already read. Nothing changes it once Read has returned.
        const Recipe recipe(value);
        if (node.IsScalar()) {
            value->kind = Kind::Scalar;
            value->text = node.Scalar();
        } else if (node.IsSequence()) {
            value->kind = Kind::List;
            for (const YAML::Node& item : node) value->items.push_back(Read(item, "", item.Mark().line + 1));
        } else if (node.IsMap()) {
            value->kind = Kind::Map;
            for (const auto& entry : node) {
                // Takes the line of the key, since a nested map or list often starts further down.
                const Recipe item = Read(entry.second, entry.first.Scalar(), entry.first.Mark().line + 1);
                if (recipe[item.Key()]) item.Fail(fmt::format("'{}' is given twice", item.Key()));
                value->items.push_back(item);
            }
        }
        return recipe;
    }
};

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // from_chars accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: `12px` stops at the `p`, and `1.5` read as an int stops at
    // the point. from_chars also takes `inf` and `nan` for a float, which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

Recipe::Recipe() : _value(std::make_shared<Value>()) {}

Recipe Recipe::Load(const Path& file) {
    std::ifstream stream(file);
    if (!stream) throw RecipeError(fmt::format("{}:1: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

Recipe Recipe::Parse(const std::string& text, const std::string& fileName) {
    try {
        return RecipeReader{std::make_shared<std::string>(fileName)}.Read(YAML::Load(text), "", 1);
    } catch (const YAML::Exception& error) {
        // The parser counts lines from 0, editors from 1.
        throw RecipeError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Recipe::operator bool() const {
    return _value->kind != Kind::Absent;
}

bool Recipe::IsMap() const {
    return _value->kind == Kind::Map;
}

bool Recipe::IsList() const {
    return _value->kind == Kind::List;
}

bool Recipe::IsScalar() const {
    return _value->kind == Kind::Scalar;
}

bool Recipe::IsNumber() const {
    return IsScalar() && ParseNumber<float>(_value->text);
}

const std::string& Recipe::Key() const {
    return _value->key;
}

Recipe Recipe::operator[](std::string_view key) const {
    if (*this && !IsMap()) Expected("a map");
    for (const Recipe& item : _value->items) {
        if (item.Key() == key) return item;
    }
    return Recipe(std::make_shared<Value>(Value{.file = _value->file, .line = _value->line, .key = std::string(key)}));
}

const std::vector<Recipe>& Recipe::Items() const {
    if (IsScalar()) Expected("a list or a map");
    // No map owns an absent value, so it would be gone before a loop over `recipe["key"].Items()` began.
    static const std::vector<Recipe> NONE;
    return *this ? _value->items : NONE;
}

void Recipe::AllowOnly(std::string_view keys) const {
    if (*this && !IsMap()) Expected("a map");
    // The added spaces make only whole words match: in `parent at turn`, `at` is found but `par`
    // is not.
    const std::string padded = fmt::format(" {} ", keys);
    for (const Recipe& item : _value->items) {
        if (padded.find(fmt::format(" {} ", item.Key())) == std::string::npos) {
            item.Fail(fmt::format("unknown key '{}' (known: {})", item.Key(), keys));
        }
    }
}

// Merges one level deep: a nested map given here replaces that of `base` whole. Items taken from
// `base` keep their own file and line, so their errors still point there.
Recipe Recipe::Over(const Recipe& base) const {
    if (!*this) return base;
    auto merged = std::make_shared<Value>(*_value);
    for (const Recipe& item : base.Items()) {
        if (!(*this)[item.Key()]) merged->items.push_back(item);
    }
    return Recipe(merged);
}

const std::string& Recipe::Text() const {
    if (!IsScalar()) Expected("a word");
    return _value->text;
}

float Recipe::Float() const {
    if (const auto number = ParseNumber<float>(_value->text)) return *number;
    Expected("a number");
}

int Recipe::Int() const {
    if (const auto number = ParseNumber<int>(_value->text)) return *number;
    Expected("a whole number");
}

bool Recipe::Bool() const {
    if (_value->text != "true" && _value->text != "false") Expected("true or false");
    return _value->text == "true";
}

std::vector<float> Recipe::Floats() const {
    if (!IsList()) Expected("a list of numbers");
    std::vector<float> numbers;
    for (const Recipe& item : Items()) numbers.push_back(item.Float());
    return numbers;
}

vec2 Recipe::Vec2() const {
    if (IsScalar()) return vec2(Float());
    if (!IsList() || Items().size() != 2) Expected("two numbers");
    return {Items()[0].Float(), Items()[1].Float()};
}

vec3 Recipe::Vec3() const {
    if (IsScalar()) return vec3(Float());
    if (!IsList() || Items().size() != 3) Expected("three numbers");
    return {Items()[0].Float(), Items()[1].Float(), Items()[2].Float()};
}

void Recipe::Fail(std::string_view message) const {
    throw RecipeError(fmt::format("{}:{}: {}", _value->file ? *_value->file : "?", _value->line, message));
}

void Recipe::Expected(std::string_view what) const {
    // List items have no key, so they are called "this".
    const std::string subject = Key().empty() ? "this" : fmt::format("'{}'", Key());
    Fail(*this ? fmt::format("{} must be {}", subject, what) : fmt::format("{} is missing: give {}", subject, what));
}

std::vector<Path> RecipeFiles(const Path& folder) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // Directories are walked in no set order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace baker
