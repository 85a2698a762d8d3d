#pragma once

#include <functional>
#include <string>

namespace platform {

/// Pixels at each edge of the window that the system covers; 0 where it doesn't say.
struct WindowInsets {
    int top = 0, right = 0, bottom = 0, left = 0;
};

/// The maker's helpers on the system's side: shared preferences, window insets and the app's state.
class IAppUtility {
public:
    struct AppStateCallback {
        std::function<void()> onForeground;
        std::function<void()> onBackground;
    };

    virtual ~IAppUtility() = default;

    /// Reads the preferences that the vendors' clients share with the app; empty when the key is absent.
    virtual std::string GetPreferenceString(const std::string& key) const = 0;
    virtual int GetPreferenceInt(const std::string& key, int fallback) const = 0;

    virtual WindowInsets GetWindowInsets() = 0;

    /// Replaces the earlier callback. It is called on the main thread.
    virtual void SetCallback(AppStateCallback callback) = 0;
};

}  // namespace platform
