#pragma once

#include "engine/engine.h"

/// The girls who stand in the runner's way, and the walls that she breaks.
void RegisterRivals(engine::Application& application);
