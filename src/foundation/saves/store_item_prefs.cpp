#include "foundation/saves/store_item_prefs.h"

#include "engine/storage/preferences.h"
#include "foundation/settings/store_item_settings.h"

using namespace engine;

namespace Modules::Saves {

StoreItemPrefs::StoreItemPrefs(const Store::IItemSettings& item) : _key(item.Id()) {
    if (Preferences::Has(_key)) return;
    // The lock goes first: an item marked as seen without one would be free.
    SetIsLocked(item.IsLocked());
    Preferences::SetInt(_key, 1);
}

bool StoreItemPrefs::IsLocked() const {
    return Preferences::GetInt(LockKey()) == 1;
}

void StoreItemPrefs::SetIsLocked(bool isLocked) {
    Preferences::SetInt(LockKey(), isLocked ? 1 : 0);
}

}  // namespace Modules::Saves
