#pragma once

#include "engine/scene/application.h"

/// Registers the SDK's types and lets each module add its installers, ready for the root in the first scene. The
/// platform must have been installed.
void RegisterSdk(engine::Application& application);
