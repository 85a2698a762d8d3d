#pragma once

namespace MorvaneSDK {

class ServiceLocator;

/// Adds the installer of the cross-promotion: ads for the maker's other games, from a list that ships with this one.
void ConfigureCrossPromo(ServiceLocator& locator);

}  // namespace MorvaneSDK
