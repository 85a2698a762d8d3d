/*
 * Reacts to what crosses the trigger volumes around the finish. Each handler first looks for a
 * certain component on the entering collider and ignores everything else: the player's handler
 * starts the finish run or the effects, and a StencilMask switches the view to the finish world.
 */
#include "runner/finish/finish_triggers.h"

#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "player/contact/player_handler.h"

using namespace engine;

namespace {
// Distances at which the fog of the finish world begins and ends.
constexpr float ZONE_FOG_START = 15;
constexpr float ZONE_FOG_END = 25;
}  // namespace

void FinishStartLogic::Describe(Fields<FinishStartLogic>& fields) {
    fields.Add("_percentSlow", &FinishStartLogic::_percentSlow);
}

void FinishStartLogic::TriggerEntered(Collider& other) {
    // The slowdown is set per trigger, and the player's handler does the rest.
    if (const auto player = other.Get<PlayerHandler>()) player->AlternativeFinish(_percentSlow);
}

void FinishFXActivated::Describe(Fields<FinishFXActivated>& fields) {
    fields.Add("_fxObjects", &FinishFXActivated::_fxObjects);
}

void FinishFXActivated::TriggerEntered(Collider& other) {
    if (!other.Get<PlayerHandler>()) return;
    for (const Ref<Object>& effect : _fxObjects) effect->SetActive(true);
}

void StencilMask::Describe(Fields<StencilMask>& fields) {
    fields.Add("FinishStencil", &StencilMask::FinishStencil);
}

void StencilFinishActive::Describe(Fields<StencilFinishActive>& fields) {
    fields.Add("_stencilMaskCamera", &StencilFinishActive::_stencilMaskCamera)
        .Add("ColorFog", &StencilFinishActive::ColorFog);
}

void StencilFinishActive::TriggerEntered(Collider& other) {
    const auto mask = other.Get<StencilMask>();
    if (!mask) return;
    // The mask's own object goes off as the other camera comes on, so the two swap in one step.
    mask->FinishStencil->SetActive(false);
    _stencilMaskCamera->SetActive(true);

    // Held by reference, so the writes below change the fog in use and not a copy.
    Environment& environment = Environment::Current();
    environment.fogColor = ColorFog;
    environment.fogStart = ZONE_FOG_START;
    environment.fogEnd = ZONE_FOG_END;
}
