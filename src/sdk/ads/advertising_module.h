#pragma once

namespace MorvaneSDK {

class ServiceLocator;

/// Adds the installers of the advertising module, the mediation and its ad networks.
void ConfigureAdvertising(ServiceLocator& locator);

}  // namespace MorvaneSDK
