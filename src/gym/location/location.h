#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "foundation/saves/saves.h"

NAMED_ENUM(TypeCurrency, Coin, Hammer, Dollar);

/// The player's balance in that currency.
const Saves::PrefsInt& BalanceOf(TypeCurrency currency);

/// One scene object of something that can be built. An asset cannot point into a scene, so buildings go by the names
/// of their objects.
class Entity {
public:
    /// What the object replaces.
    class EntityHideObject {
    public:
        static void Describe(engine::Fields<EntityHideObject>& fields);
        /// Every building whose name contains this is meant.
        const std::string& EntityObjectHide() const { return _entityHide; }
        /// The part to hide in each of them; empty for the whole building.
        const std::string& EntityObjectHideName() const { return _objectHideName; }

    private:
        std::string _entityHide;
        std::string _objectHideName;
    };

    static void Describe(engine::Fields<Entity>& fields);
    const std::string& Name() const { return _name; }
    const std::optional<EntityHideObject>& EntityObjectHide() const { return _entityHide; }

private:
    std::string _name;
    std::string _entity;  ///< A note for authors.
    std::optional<EntityHideObject> _entityHide;
};

/// A machine or a zone, with its price.
class EntityData {
public:
    static void Describe(engine::Fields<EntityData>& fields);

    /// Unique within its tier.
    int Id() const { return _id; }
    /// That of the building which the avatar steps on to buy it.
    const std::string& Name() const { return _name; }
    int Cost() const { return _cost; }
    /// The number of the runner's level from which it can be built.
    int LevelOpen() const { return _levelOpen; }
    const std::vector<Entity>& Entities() const { return _entities; }
    bool IsZone() const { return _isZone; }
    ::TypeCurrency TypeCurrency() const { return _typeCurrency; }

private:
    int _id = 0;
    std::string _name;
    int _cost = 0;
    int _levelOpen = 0;
    std::vector<Entity> _entities;
    bool _isZone = false;
    ::TypeCurrency _typeCurrency = ::TypeCurrency::Coin;

    // The game reads none of these.
    engine::Ref<engine::Sprite> _previewImage;
    float _timeBusy = 0;
    float _moneyAdded = 0;
    bool _isPremium = false;
    bool _isTutorial = false;
};

/// Names a built entity whose objects are to be hidden.
class HideEntityData {
public:
    static void Describe(engine::Fields<HideEntityData>& fields) { fields.Add("_level", &HideEntityData::_level); }
    /// The tier's digits followed by the entity's: 210 for entity 10 of tier 2.
    static int KeyOf(int tier, int entityId);

    int Level() const { return _level; }

private:
    int _level = 0;
};

/// A tier of things to build.
class LocationLevel {
public:
    static void Describe(engine::Fields<LocationLevel>& fields);

    int Level() const { return _level; }
    const std::vector<::EntityData>& EntityData() const { return _entityData; }
    /// Hidden whenever something of this tier is built or restored.
    const std::vector<::HideEntityData>& HideEntityData() const { return _hideEntityData; }
    const ::EntityData* FindEntity(int id) const;

private:
    int _level = 0;
    std::vector<::EntityData> _entityData;
    std::vector<::HideEntityData> _hideEntityData;
};

/// Everything that can be built in a gym. Tiers are numbered from 0, and the very first entity is free.
class Location : public engine::Asset {
public:
    static void Describe(engine::Fields<Location>& fields);

    /// Also the key of its save file.
    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const engine::Ref<engine::Sprite>& MapIcon() const { return _locationIcon; }
    const std::vector<LocationLevel>& Levels() const { return _levels; }
    const LocationLevel* FindLevel(int number) const;

private:
    std::string _id;
    std::string _name;
    engine::Ref<engine::Sprite> _locationIcon;
    std::vector<LocationLevel> _levels;
};

struct EntitySaveData {
    static void Describe(engine::Fields<EntitySaveData>& fields);

    int Level = 0;
    int EntityId = 0;
    int Cost = 0;  ///< Always 0.
};

/// What has been built in a location, in the order built.
struct LocationSaveData {
    static void Describe(engine::Fields<LocationSaveData>& fields);
    bool Contains(int tier, int entityId) const;

    /// Notes a purchase in the preferences. Written in one go with its price, it stands until the file holds it,
    /// so that a kill in between never takes the price and leaves the building unbuilt.
    static void NotePaid(std::string_view locationId, int tier, int entityId);
    /// Adds the purchase noted for this location unless it is here already. False when none is noted for it.
    bool AddPaid();
    /// Saves the record under its id, and then forgets the note of a purchase that it now holds.
    void Save() const;

    std::string Id;
    std::vector<EntitySaveData> Data;
    int cost = 0;  ///< Always 0.
};
