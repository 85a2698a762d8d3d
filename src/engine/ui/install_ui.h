/*
 * Declares the call that adds the UI to an application.
 */
#pragma once

namespace engine {

class Application;

void InstallUi(Application& application);

}  // namespace engine
