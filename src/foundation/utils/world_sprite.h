#pragma once

#include "engine/engine.h"

namespace Shimrea::Utils {

/// A handle on a marker that stands in the world.
class World_Sprite {
public:
    static constexpr int sortingOrderDefault = 5000;

    explicit World_Sprite(engine::Ref<engine::Object> object) : _object(std::move(object)) {}

    void DestroySelf() {
        if (_object) _object->Destroy();
    }

private:
    engine::Ref<engine::Object> _object;
};

}  // namespace Shimrea::Utils
