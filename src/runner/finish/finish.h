#pragma once

#include "engine/engine.h"

/// The multiplier finish and the girls who are sent flying down it.
void RegisterFinish(engine::Application& application);
