#pragma once

namespace engine {
class Application;
}

/// Makes the girl's components, her skins and their steps known to asset files.
void RegisterPlayer(engine::Application& application);
