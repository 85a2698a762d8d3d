/*
 * Pays out a bill when the avatar or the assistant touches it. Both ways first check that the bill
 * is active, then swap it for an effect, and then report the income, credit it and remove the
 * saved record.
 */
#include "gym/simulation/dolars_fx.h"

#include "engine/physics/collider.h"
#include "gym/simulation/bunch_of_money_storage.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/staff/au_pair.h"
#include "gym/staff/player_meta_controller.h"
#include "sdk/analytics/events_meta_progress.h"

using namespace engine;

void Dolars_FX::Describe(Fields<Dolars_FX>& fields) {
    fields.Add("dollarPlayerFX", &Dolars_FX::dollarPlayerFX)
        .Add("dollarAssistentFX", &Dolars_FX::dollarAssistentFX)
        .Add("tmp", &Dolars_FX::tmp);
}

void Dolars_FX::TriggerEntered(Collider& other) {
    if (other.Get<PlayerMetaController>()) CollectByPlayer();
    if (other.Get<AuPair>()) CollectByAssistant();
}

void Dolars_FX::CollectByPlayer() {
    if (!Owner().IsActive()) return;
    PlayPlayerFX();
    AddedMoney();
}

void Dolars_FX::CollectByAssistant() {
    if (!Owner().IsActive()) return;
    PlayAssistentFX();
    AddedMoney();
}

void Dolars_FX::PlayPlayerFX() {
    tmp->SetText(fmt::format("{}$", Income));
    VanishWith(*dollarPlayerFX);
}

void Dolars_FX::VanishWith(Object& effect) {
    // The bill may be tumbling and still small; the effect stands upright at full size, and removes itself.
    effect.SetParent(Owner().Parent(), Keep::LocalPose);
    effect.SetPosition(Owner().Position());
    effect.SetRotation({});
    effect.SetActive(true);
    // Inactive from here on, so a second touch, even within the same TriggerEntered call, fails
    // the IsActive check and pays nothing.
    Owner().SetActive(false);
    Owner().Destroy();
}

// Called after VanishWith has already asked for the bill's destruction, yet still reads its income
// and guid; an immediate destruction there would break this.
void Dolars_FX::AddedMoney() const {
    EventsMetaProgress::ReportGetMoney(Income);
    GameHandleMeta::Instance()->SetIsCollectMoney(true);
    EarnDollars(Income);
    BunchOfMoneyStorage::Instance()->RemoveDollar(Guid);
}
