/*
 * Declares the one call that registers the screens' component types.
 */
#pragma once

namespace engine {
class Application;
}

void RegisterScreens(engine::Application& application);
