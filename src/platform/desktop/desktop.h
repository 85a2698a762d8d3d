#pragma once

#include "engine/scene/application.h"

namespace platform {

/// Provides every service of the platform with an implementation that does its job on this machine and contacts
/// nobody. Each records its calls, and has public fields through which a test scripts it:
/// `platform::Get<platform::DesktopDevice>().isOnline = false`.
void InstallDesktop(engine::Application& application);

}  // namespace platform
