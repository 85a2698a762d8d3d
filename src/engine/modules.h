#pragma once

namespace engine {

class Application;

/// Registers the types of every engine module and hooks the modules into the frame.
void InstallEngine(Application& application);

}  // namespace engine
