/*
 * Picks skins to offer by narrowing the full store list step by step: to those still to be won,
 * then by weight, then by leaving out the last refused gift. An empty list gives an empty
 * reference, so callers must test the result.
 */
#include "screens/rewards/skin_draw.h"

#include "foundation/saves/saves.h"
#include "foundation/startup/game_settings_manager.h"

using namespace engine;

std::vector<StoreItemRef> AllStoreItems() {
    std::vector<StoreItemRef> items;
    const auto manager = ShimraManager::GameSettingsManager::Instance();
    if (!manager) return items;
    for (const auto& page : manager->StorePageSettings()->StorePages()) {
        items.insert(items.end(), page.Items().begin(), page.Items().end());
    }
    return items;
}

std::vector<StoreItemRef> SkinsToWin() {
    auto items = AllStoreItems();
    std::erase_if(items, [](auto& item) { return !item->CanBeSell() || !Saves::StoreItem(*item).IsLocked(); });
    return items;
}

// The list is taken by value, so the erasing leaves the caller's copy whole.
StoreItemRef DrawSkin(std::vector<StoreItemRef> skins, RandomStream& random) {
    if (skins.empty()) return {};
    if (skins.size() > 1) std::erase_if(skins, [](auto& skin) { return skin->Id() == Saves::GiftLastId.Value(); });
    return random.Pick(skins);
}

StoreItemRef DrawSkinByWeight(int weight, RandomStream& random) {
    auto light = SkinsToWin();
    std::erase_if(light, [&](auto& skin) { return !Saves::IsWeightItem(*skin, weight); });
    return DrawSkin(light.empty() ? SkinsToWin() : light, random);
}

int RollSkinWeight() {
    constexpr int HEAVIEST = 100;
    // The upper bound is exclusive, hence the added 1 that lets 100 come up.
    return Random().Range(0, HEAVIEST + 1);
}
