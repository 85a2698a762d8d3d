/*
 * Offers every enabled light to one choice kept per run and withdraws it when disabled; `Current`
 * only asks that choice, so no light is stored here.
 */
#include "engine/render/light.h"

#include "engine/render/scene_choice.h"

namespace engine {
namespace {

PerRun<SceneChoice<Light>> lights;

}  // namespace

void Light::Describe(Fields<Light>& fields) {
    fields.Add("color", &Light::color)
        .Add("intensity", &Light::intensity)
        .Add("shadows", &Light::shadows)
        .Add("shadowDistance", &Light::shadowDistance);
}

const Light* Light::Current() {
    return lights->Current();
}

void Light::Enabled() {
    lights->Add(*this);
}

void Light::Disabled() {
    lights->Remove(*this);
}

}  // namespace engine
