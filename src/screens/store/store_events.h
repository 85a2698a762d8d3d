#pragma once

#include "engine/core/event.h"

namespace Modules::Store {

struct StoreEvents {
    static inline engine::StaticEvent<> OnItemUnlocked;
    static inline engine::StaticEvent<> OnChangePageIndex;
    static inline engine::StaticEvent<> OnShowRewarded;      ///< A video for coins is about to be asked for.
    static inline engine::StaticEvent<> OnRewardedComplete;  ///< Its coins have been paid.
};

}  // namespace Modules::Store
