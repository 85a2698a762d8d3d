#pragma once

#include <vector>

#include "engine/engine.h"
#include "foundation/settings/store_item_settings.h"

using StoreItemRef = engine::Ref<Modules::Store::IItemSettings>;

/// The items of every store page, in order.
std::vector<StoreItemRef> AllStoreItems();
/// Those that can be sold and are still locked.
std::vector<StoreItemRef> SkinsToWin();
/// One of them at random, if any. The gift refused last comes only when there is no other.
StoreItemRef DrawSkin(std::vector<StoreItemRef> skins, engine::RandomStream& random);
/// Draws among the skins to win that are no heavier than `weight`, or among all of them when none is so light.
StoreItemRef DrawSkinByWeight(int weight, engine::RandomStream& random);
/// A threshold for that draw.
int RollSkinWeight();
