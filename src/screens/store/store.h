#pragma once

namespace engine {
class Application;
}

/// Makes the store, the start upgrades, the settings and the request for a rating known to asset files.
void RegisterStoreAndMenus(engine::Application& application);
