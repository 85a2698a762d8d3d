#pragma once

#include "engine/scene/application.h"
#include "platform/app_utility.h"
#include "platform/desktop/recorder.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/review.h"

namespace platform {

/// The window stands for a phone's screen. Addresses are logged rather than opened, since this build's are made up.
class DesktopDevice : public IDevice, public Recorder {
public:
    explicit DesktopDevice(const engine::Application& application);

    const AppIdentity& App() const override { return _app; }
    DeviceDescription Describe() const override;
    int ApiLevel() const override { return apiLevel; }
    std::string Locale() const override { return locale; }
    float Dpi() const override;
    NetworkReachability Reachability() const override;
    void OpenUrl(const std::string& url) override;

    /// Every service is local, so the desktop is online unless a test says otherwise.
    bool isOnline = true;
    int apiLevel = 34;
    std::string locale;

private:
    AppIdentity _app;
};

/// Shares the game's own preferences, and takes the application's pausing for the app's state.
class DesktopAppUtility : public IAppUtility {
public:
    explicit DesktopAppUtility(engine::Application& application);

    std::string GetPreferenceString(const std::string& key) const override;
    int GetPreferenceInt(const std::string& key, int fallback) const override;
    WindowInsets GetWindowInsets() override { return insets; }
    void SetCallback(AppStateCallback callback) override { _callback = std::move(callback); }

    WindowInsets insets;

private:
    AppStateCallback _callback;
};

class DesktopHaptics : public IHaptics, public Recorder {
public:
    void Play(HapticType pattern) override;
};

class DesktopReview : public IReview, public Recorder {
public:
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, Completion done) override;

    bool refusesRequest = false;
    std::optional<ClientError> launchError;

private:
    int _tickets = 0;
};

/// A random id of this install for one vendor, made on first use and kept under `key` in the preferences.
std::string InstallId(const std::string& key);

}  // namespace platform
