#pragma once

#include <string>

#include "baker/model/skeleton.h"
#include "baker/shapes/style.h"

namespace baker {

/// Everything in art/characters, ready to build any character from.
class Cast {
public:
    explicit Cast(const Path& art);

    /// The entries of skins.yaml, each keyed by its id.
    const std::vector<Recipe>& Skins() const { return _skins.Items(); }
    const std::vector<Path>& Sources() const { return _sources; }
    /// The skeleton, any further bones, and the skinned renderers, of which "Body" is the main one.
    Model Build(const std::string& id) const;

private:
    std::vector<Path> _sources;
    Recipe _skins;
    Recipe _body;
    Model _skeleton;
    Library _wardrobe;
    Palette _palette;
};

/// One character, at rest.
Model LoadCharacter(const Path& art, const std::string& id);

/// The character as the game shows her at a body size from -3 to 37, for pictures.
Model Sized(Model character, float size);

}  // namespace baker
