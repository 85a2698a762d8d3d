/*
 * Holds the catalogue of what can be built in a gym and the record of what has been built. A
 * Location contains tiers, a tier contains entities, and lookups go by number or id and give null
 * when nothing matches. The record guards a purchase in two stages: NotePaid leaves a note in the
 * preferences, and AddPaid later moves it into the record, which Save writes to its file.
 */
#include "gym/location/location.h"

#include <algorithm>

#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"

using namespace engine;

// Gives the stored preference itself, so callers read the balance of the moment. Whatever is
// neither Coin nor Hammer counts as dollars.
const Saves::PrefsInt& BalanceOf(TypeCurrency currency) {
    if (currency == TypeCurrency::Coin) return Saves::SoftCurrency;
    return currency == TypeCurrency::Hammer ? Saves::HardCurrency : Saves::DollarCurrency;
}

void Entity::EntityHideObject::Describe(Fields<EntityHideObject>& fields) {
    fields.Add("_entityHide", &EntityHideObject::_entityHide)
        .Add("_objectHideName", &EntityHideObject::_objectHideName);
}

void Entity::Describe(Fields<Entity>& fields) {
    fields.Add("_name", &Entity::_name).Add("_entity", &Entity::_entity).Add("_entityHide", &Entity::_entityHide);
}

void EntityData::Describe(Fields<EntityData>& fields) {
    fields.Add("_id", &EntityData::_id)
        .Add("_previewImage", &EntityData::_previewImage)
        .Add("_name", &EntityData::_name)
        .Add("_cost", &EntityData::_cost)
        .Add("_levelOpen", &EntityData::_levelOpen)
        .Add("_timeBusy", &EntityData::_timeBusy)
        .Add("_moneyAdded", &EntityData::_moneyAdded)
        .Add("_entities", &EntityData::_entities)
        .Add("_isPremium", &EntityData::_isPremium)
        .Add("_isTutorial", &EntityData::_isTutorial)
        .Add("_isZone", &EntityData::_isZone)
        .Add("_typeCurrency", &EntityData::_typeCurrency);
}

// The result is -1 when the joined digits do not parse as an int, for instance because they
// overflow.
int HideEntityData::KeyOf(int tier, int entityId) {
    return ParseInt(fmt::format("{}{}", tier, entityId)).value_or(-1);
}

void LocationLevel::Describe(Fields<LocationLevel>& fields) {
    fields.Add("_level", &LocationLevel::_level)
        .Add("_entityData", &LocationLevel::_entityData)
        .Add("_hideEntityData", &LocationLevel::_hideEntityData);
}

const EntityData* LocationLevel::FindEntity(int id) const {
    // The leading colons are needed: inside LocationLevel the plain name means the member
    // function, not the type.
    const auto entity = std::ranges::find(_entityData, id, &::EntityData::Id);
    return entity == _entityData.end() ? nullptr : &*entity;
}

void Location::Describe(Fields<Location>& fields) {
    fields.Add("_id", &Location::_id)
        .Add("_name", &Location::_name)
        .Add("_locationIcon", &Location::_locationIcon)
        .Add("_levels", &Location::_levels);
}

// Goes by the tier's own number, not by its place in the list. The pointer leads into that list
// and lasts only as long as the list is unchanged.
const LocationLevel* Location::FindLevel(int number) const {
    const auto tier = std::ranges::find(_levels, number, &LocationLevel::Level);
    return tier == _levels.end() ? nullptr : &*tier;
}

void EntitySaveData::Describe(Fields<EntitySaveData>& fields) {
    fields.Add("Level", &EntitySaveData::Level)
        .Add("EntityId", &EntitySaveData::EntityId)
        .Add("Cost", &EntitySaveData::Cost);
}

void LocationSaveData::Describe(Fields<LocationSaveData>& fields) {
    fields.Add("Id", &LocationSaveData::Id).Add("Data", &LocationSaveData::Data).Add("cost", &LocationSaveData::cost);
}

// Both numbers must match, because an entity's id is unique only within its tier.
bool LocationSaveData::Contains(int tier, int entityId) const {
    return std::ranges::any_of(
        Data, [&](const EntitySaveData& built) { return built.Level == tier && built.EntityId == entityId; });
}

void LocationSaveData::NotePaid(std::string_view locationId, int tier, int entityId) {
    // There is room for one note, so a new one replaces the last. AddPaid splits it at spaces,
    // which means that a location's id must not contain any.
    Saves::LocationBuildPaid.SetValue(fmt::format("{} {} {}", locationId, tier, entityId));
}

bool LocationSaveData::AddPaid() {
    const auto note = Split(Saves::LocationBuildPaid.Value(), ' ');
    if (note.size() != 3 || note[0] != Id) return false;
    const auto tier = ParseInt(note[1]);
    const auto entityId = ParseInt(note[2]);
    // For the location "a", the note "a 2 10" adds entity 10 of tier 2. If that is recorded
    // already nothing is added, yet the result is still true, so that the caller saves and the
    // note is cleared.
    if (tier && entityId && !Contains(*tier, *entityId)) Data.push_back({*tier, *entityId});
    return true;
}

void LocationSaveData::Save() const {
    // A failed write keeps the note, so the purchase can still be added at the next load.
    if (Serializer::Save(Id, *this)) Saves::LocationBuildPaid.SetValue("");
}
