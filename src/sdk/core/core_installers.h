#pragma once

namespace MorvaneSDK {

class ServiceLocator;

/// What a new locator starts with: the logger, the settings of whatever is switched on, and the shared services.
void InstallCore(ServiceLocator& locator);

}  // namespace MorvaneSDK
