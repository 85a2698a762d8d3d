/*
 * Declares the single entry point that registers the gym's components.
 */
#pragma once

namespace engine {
class Application;
}

void RegisterGym(engine::Application& application);
