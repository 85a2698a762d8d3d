/*
 * Flashes the avatar's materials along a curve and fires a particle burst at her spine when the
 * administrator panel closes. The models come from the latest skin change, so that must have
 * happened for the flash to show.
 */
#include "gym/staff/level_up_fx.h"

#include "gym/location/location_events.h"
#include "player/skins/character_rig_bones_reference.h"

using namespace engine;

namespace {
constexpr float FLASH_SECONDS = 0.5f;
}

void LevelUp_FX::Describe(Fields<LevelUp_FX>& fields) {
    fields.Add("rigRefs", &LevelUp_FX::rigRefs)
        .Add("addCurve", &LevelUp_FX::addCurve)
        .Add("ps", &LevelUp_FX::ps)
        .Add("fxOffset", &LevelUp_FX::fxOffset);
}

void LevelUp_FX::RigChanged(const PlayerCharacterSkinSettings&, Object& rig) {
    renderers = rig.GetAllInChildren<SkinnedModel>();
}

void LevelUp_FX::BeforeFirstFrame() {
    LocationEvents::OnCloseAdministratorPanelLocation.Add(this, &LevelUp_FX::CloseAdministratorPanelLocation);
}

Routine LevelUp_FX::Flash() {
    const Object& spine = *rigRefs->GetAnyTransform("Spine1");
    ps->Owner().SetRotation(spine.Rotation());
    ps->Owner().SetPosition(spine.Position() + spine.Forward() * fxOffset);
    // Removes what is left of an earlier burst before the new one starts.
    ps->Clear();
    ps->Restart();

    for (float t = 0; t < 1;) {
        // Time advances before the curve is read, so the last pass samples it at 1 or just beyond
        // and leaves the materials at its end value.
        t += Time::Delta() / FLASH_SECONDS;
        for (const Ref<SkinnedModel>& renderer : renderers) {
            for (const Ref<Material>& material : renderer->OwnMaterials())
                material->SetFloat("_Add_FX", addCurve.Evaluate(t));
        }
        co_await NextFrame{};
    }
}
