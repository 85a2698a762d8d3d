#pragma once

#include <string>

#include "engine/core/event.h"

namespace MorvaneSDK {

/// Whether the app is in front, as the system reports it.
class AppState {
public:
    static void Initialize();
    /// True until one frame has run since the app last went to the background.
    static bool IsFirstFrameAfterForeground();

    static inline engine::StaticEvent<> OnForeground;
    static inline engine::StaticEvent<> OnBackground;
};

/// Reads the preferences that the vendors' clients share with the app.
class AppUtility {
public:
    static constexpr int ABSENT = -1;

    /// Empty when the key is absent.
    std::string GetCachedStringValue(const std::string& key) const;
    int GetCachedIntValue(const std::string& key) const;
};

}  // namespace MorvaneSDK
