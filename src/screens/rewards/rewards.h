#pragma once

#include "engine/engine.h"

/// The chests, the gift and the offers.
void RegisterRewards(engine::Application& application);
