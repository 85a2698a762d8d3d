#pragma once

namespace MorvaneSDK {

class ServiceLocator;

/// Facebook's client measures installs and sessions by itself.
void ConfigureFacebook(ServiceLocator& locator);
/// GameAnalytics gathers ad revenue and serves remote values; the game sends it its two ad events directly.
void ConfigureGameAnalytics(ServiceLocator& locator);

}  // namespace MorvaneSDK
