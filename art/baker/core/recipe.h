#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "baker/core/maths.h"

namespace baker {

using Path = std::filesystem::path;

/// A mistake in a recipe. The message starts with "file:line: ".
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a YAML file that knows where it was written. Immutable, cheap to copy and safe to share between jobs.
/// Reading it as what it is not throws a RecipeError; the forms with a fallback accept an absent value.
class Recipe {
public:
    Recipe();
    static Recipe Load(const Path& file);
    static Recipe Parse(const std::string& text, const std::string& fileName);

    /// False for a key that its map lacks.
    explicit operator bool() const;
    bool IsMap() const;
    bool IsList() const;
    bool IsScalar() const;
    bool IsNumber() const;

    /// The key under which this value stands in its map.
    const std::string& Key() const;
    /// The value of a key, which may be absent. An absent map has only absent values.
    Recipe operator[](std::string_view key) const;
    /// The items of a list, or the values of a map in the order written. Empty when absent.
    const std::vector<Recipe>& Items() const;
    /// Fails on any key of this map that is not among the space-separated `keys`.
    void AllowOnly(std::string_view keys) const;
    /// This map, plus the keys of `base` that it lacks.
    Recipe Over(const Recipe& base) const;

    const std::string& Text() const;
    float Float() const;
    int Int() const;
    bool Bool() const;
    /// A list of numbers; a single number stands for all of them.
    vec2 Vec2() const;
    vec3 Vec3() const;
    std::vector<float> Floats() const;

    std::string Text(const std::string& fallback) const { return *this ? Text() : fallback; }
    float Float(float fallback) const { return *this ? Float() : fallback; }
    int Int(int fallback) const { return *this ? Int() : fallback; }
    bool Bool(bool fallback) const { return *this ? Bool() : fallback; }
    vec2 Vec2(vec2 fallback) const { return *this ? Vec2() : fallback; }
    vec3 Vec3(vec3 fallback) const { return *this ? Vec3() : fallback; }

    [[noreturn]] void Fail(std::string_view message) const;

    struct Value;

private:
    explicit Recipe(std::shared_ptr<const Value> value) : _value(std::move(value)) {}
    [[noreturn]] void Expected(std::string_view what) const;
    friend struct RecipeReader;

    std::shared_ptr<const Value> _value;
};

/// The .yaml files in and below a folder, sorted. None when the folder does not exist.
std::vector<Path> RecipeFiles(const Path& folder);

}  // namespace baker
