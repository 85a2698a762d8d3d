#pragma once

#include <string>

#include "engine/engine.h"

namespace Modules::Store {

/// Something that the store sells, and that gifts, prizes and tries can offer.
class IItemSettings {
public:
    virtual ~IItemSettings() = default;

    virtual const std::string& Id() const = 0;
    /// In coins.
    virtual int Price() const = 0;
    /// How a new player finds it. `Saves::StoreItem` knows how it is now.
    virtual bool IsLocked() const = 0;
    virtual bool CanBeSell() const = 0;
};

class StoreItemSettings : public engine::Asset, public IItemSettings {
public:
    static void Describe(engine::Fields<StoreItemSettings>& fields);

    const std::string& Id() const override { return _id; }
    int Price() const override { return _price; }
    bool IsLocked() const override { return _isLocked; }
    bool CanBeSell() const override { return _canBeSell; }

private:
    std::string _id;
    int _price = 0;
    bool _isLocked = false;
    bool _canBeSell = false;
};

}  // namespace Modules::Store

/// A store item that the random picks for gifts and prizes may pass over.
class StoreItemSettingsExtended : public Modules::Store::StoreItemSettings {
public:
    static void Describe(engine::Fields<StoreItemSettingsExtended>& fields);

    /// The heavier, the rarer; above 100 it is never picked.
    int Weight() const { return _weight; }

private:
    int _weight = 0;
};
