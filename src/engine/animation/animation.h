#pragma once

namespace engine {

class Application;

/// Animators and tweens.
void InstallAnimation(Application& application);

}  // namespace engine
