#pragma once

#include <map>
#include <string>

#include "baker/core/recipe.h"

namespace baker {

/// Darker shades lean towards violet rather than black, as the game's shadows do.
inline constexpr vec3 DEEPEST_SHADE{0.16f, 0.06f, 0.26f};

/// Colours by name.
class Palette {
public:
    /// Adds or replaces the colours of a map from names to colours.
    void Define(const Recipe& colors);
    /// Reads a name or six hex digits, either of which may end in a shade: "gold-20" is 20% darker, "gold+20" lighter.
    vec3 Read(const Recipe& color) const;

private:
    std::map<std::string, vec3> _colors;
};

/// Lists of parts or of decals that recipes can use by name.
class Library {
public:
    /// Adds the entries of a file, failing on a name that is taken.
    void Add(const Recipe& file);
    /// Fails, at the place where it was written, on a name that the library lacks.
    const Recipe& Find(const Recipe& name) const;
    const std::map<std::string, Recipe>& Entries() const { return _entries; }

private:
    std::map<std::string, Recipe> _entries;
};

/// What a part inherits from the parts around it.
struct Style {
    const Library* library = nullptr;
    Palette palette;
    vec3 color{1};
    std::string material;
    float detail = 1;  ///< Multiplies every count of sides and steps.
    int depth = 0;     ///< How many uses deep the part is.

    /// A count from the recipe or its default, scaled by the detail and at least `least`.
    int Count(const Recipe& count, int fallback, int least) const;
    /// The style for the contents of a named entry. Fails when an entry uses itself.
    Style Inside(const Recipe& name) const;
};

}  // namespace baker
