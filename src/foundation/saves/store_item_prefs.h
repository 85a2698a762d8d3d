#pragma once

#include <string>

namespace Modules::Store {
class IItemSettings;
}

namespace Modules::Saves {

/// Whether one store item is locked. The item's description decides that only the first time the game looks at it.
class StoreItemPrefs {
public:
    explicit StoreItemPrefs(const Store::IItemSettings& item);

    bool IsLocked() const;
    /// Durable at once, like the price that was paid.
    void SetIsLocked(bool isLocked);

private:
    std::string LockKey() const { return _key + "Locked"; }

    std::string _key;
};

}  // namespace Modules::Saves
