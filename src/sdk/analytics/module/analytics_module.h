#pragma once

#include "engine/scene/object.h"

namespace MorvaneSDK {

class ServiceLocator;

/// Bound from the moment that the module begins to start.
struct AnalyticsManagerSettings {
    /// False, since this build has no prompt that asks for leave to track the user across apps.
    bool IsTrackingEnabled = false;
    /// Holds the objects that the vendors put into the scene.
    engine::Ref<engine::Object> Parent;
};

/// Adds the module that starts the vendors' services and passes level, ad and user events on to them.
void ConfigureAnalyticsModule(ServiceLocator& locator);

}  // namespace MorvaneSDK
