/*
 * Registers environments as they are enabled and disabled, and lets `Current` pick one from that
 * register.
 */
#include "engine/render/environment.h"

#include "engine/render/scene_choice.h"

namespace engine {
namespace {

PerRun<SceneChoice<Environment>> environments;
PerRun<Environment> spare;

}  // namespace

void Environment::Describe(Fields<Environment>& fields) {
    fields.Add("sky", &Environment::sky)
        .Add("fog", &Environment::fog)
        .Add("fogColor", &Environment::fogColor)
        .Add("fogStart", &Environment::fogStart)
        .Add("fogEnd", &Environment::fogEnd);
}

Environment& Environment::Current() {
    Environment* chosen = environments->Current();
    // The spare spares callers a null check when no environment is enabled.
    return chosen ? *chosen : *spare;
}

void Environment::Enabled() {
    environments->Add(*this);
}

void Environment::Disabled() {
    environments->Remove(*this);
}

}  // namespace engine
