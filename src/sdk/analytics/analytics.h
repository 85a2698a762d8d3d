#pragma once

#include "engine/scene/application.h"

/// The game's reporters, and the SDK's analytics module with its vendors.
void RegisterAnalytics(engine::Application& application);
