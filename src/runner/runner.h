#pragma once

#include "engine/scene/application.h"

/// Levels and everything on them.
void RegisterRunner(engine::Application& application);
