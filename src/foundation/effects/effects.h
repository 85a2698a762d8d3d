#pragma once

namespace engine {
class Application;
}

/// Makes the flying rewards, the decorations and the body helpers known to asset files.
void RegisterEffects(engine::Application& application);
