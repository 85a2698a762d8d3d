#pragma once

#include "engine/core/enum.h"

namespace engine {

/// Its value indexes a vector.
NAMED_ENUM(Axis, X, Y, Z);

}  // namespace engine
