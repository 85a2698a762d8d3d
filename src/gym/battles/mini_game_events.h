#pragma once

#include "engine/engine.h"

/// The notice board of the gym's battle scenes.
class MiniGameEvents {
public:
    static inline engine::StaticEvent<> OnFightShimreaGame;  ///< The camera has reached the fighters.
};
