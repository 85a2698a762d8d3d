#pragma once

#include "engine/ui/text.h"

// Labels and pictures in the 3D world, measured in its units and read from behind the object (looking along +Z).
// Each gives its object a world canvas, unless there is a canvas above it already.

namespace engine {

class WorldText : public Text {
private:
    void Created() override;
};

class WorldSprite : public Image {
public:
    static void Describe(Fields<WorldSprite>& fields) { fields.Base<Image>().Add("size", &WorldSprite::_size); }

private:
    void Created() override;

    Vec2 _size{1};  ///< For an object without a rect.
};

}  // namespace engine
