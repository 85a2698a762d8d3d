#pragma once

#include "engine/scene/application.h"

/// Makes the foundation's components and settings known to asset files.
void RegisterFoundation(engine::Application& application);
