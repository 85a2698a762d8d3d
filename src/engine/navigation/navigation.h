/*
 * Declares the call that adds navigation to an application.
 */
#pragma once

namespace engine {

class Application;

void InstallNavigation(Application& application);

}  // namespace engine
