/*
 * Answers questions about the device from SDL and Linux system calls, and records or logs what a
 * phone would do. Describe asks several sources in turn, and one that fails leaves its fields at
 * their defaults without stopping the rest. Review results are settled at the call and delivered
 * through Later.
 */
#include "platform/desktop/desktop_device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

namespace platform {

using namespace engine;

namespace {

/// Across the screen of a typical phone.
constexpr float SHORT_SIDE_INCHES = 2.6f;
constexpr std::uint64_t MEGABYTE = 1 << 20;

std::string SystemLocale() {
    std::string name = "en-US";
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // A one-letter name such as "C" is no language code, so en-US stands.
    if (locales && locales->language && std::string_view(locales->language).size() > 1) {
        // Both names belong to SDL's list, so they are copied into the result before the list is
        // freed. "pt" with "BR" gives "pt-BR", and "pt" without a country stays "pt".
        name = locales->country ? fmt::format("{}-{}", locales->language, locales->country) : locales->language;
    }
    SDL_free(locales);
    return name;
}

void DescribeBattery(DeviceDescription& device) {
    // Still negative when SDL can't tell the charge, and then batteryLevel keeps its default.
    int percent = -1;
    switch (SDL_GetPowerInfo(nullptr, &percent)) {
        case SDL_POWERSTATE_ON_BATTERY: device.batteryStatus = BatteryStatus::Discharging; break;
        case SDL_POWERSTATE_CHARGING: device.batteryStatus = BatteryStatus::Charging; break;
        case SDL_POWERSTATE_CHARGED: device.batteryStatus = BatteryStatus::Full; break;
        default: break;
    }
    if (percent >= 0) device.batteryLevel = static_cast<float>(percent) / 100;
}

}  // namespace

DesktopDevice::DesktopDevice(const Application& application)
    : locale(SystemLocale()), _app{"example.morvane.shimra", "Shimra", application.Options().version} {}

DeviceDescription DesktopDevice::Describe() const {
    DeviceDescription device{.model = "Desktop", .graphicsApi = "OpenGL ES 3.0", .cpuCores = SDL_GetCPUCount()};
    DescribeBattery(device);
    if (utsname system; uname(&system) == 0) {
        device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        device.cpuType = system.machine;
    }
    if (struct sysinfo memory; sysinfo(&memory) == 0) {
        // The kernel counts in units of mem_unit bytes. Multiplying in 64 bits before dividing
        // loses nothing: 2097152 units of 4096 bytes make 8192 megabytes.
        device.ramFreeMegabytes = std::uint64_t{memory.freeram} * memory.mem_unit / MEGABYTE;
        device.ramTotalMegabytes = std::uint64_t{memory.totalram} * memory.mem_unit / MEGABYTE;
    }
    std::error_code failure;
    // With an error code this call doesn't throw, so a folder that can't be examined only leaves
    // the storage figures unset.
    if (const auto disk = std::filesystem::space(DataFolder::Path(), failure); !failure) {
        device.storageFreeBytes = static_cast<std::int64_t>(disk.available);
        device.storageTotalBytes = static_cast<std::int64_t>(disk.capacity);
    }
    return device;
}

float DesktopDevice::Dpi() const {
    // Takes the shorter side, as SHORT_SIDE_INCHES measures that one. If WIDTH were 1080, a height
    // of 1920 would give 1080 / 2.6, about 415, and a height of 520 would give 200. The lower
    // bound keeps the result above zero.
    return std::clamp(Screen::Height(), 1.0f, Screen::WIDTH) / SHORT_SIDE_INCHES;
}

NetworkReachability DesktopDevice::Reachability() const {
    return isOnline ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    Record("OpenUrl", url);
    Log::Info("A phone would now open {}", url);
}

DesktopAppUtility::DesktopAppUtility(Application& application) {
    // The handler holds this object, which must live for as long as the application can raise
    // onPaused. The callback is looked up at each change, so one set later is used too.
    application.onPaused.Add([this](bool paused) {
        if (const auto& report = paused ? _callback.onBackground : _callback.onForeground) report();
    });
}

std::string DesktopAppUtility::GetPreferenceString(const std::string& key) const {
    return Preferences::GetString(key);
}

int DesktopAppUtility::GetPreferenceInt(const std::string& key, int fallback) const {
    return Preferences::GetInt(key, fallback);
}

void DesktopHaptics::Play(HapticType pattern) {
    Record("Play", EnumName(pattern));
    if (Application::Current().Options().debugBuild) Log::Info("A phone would now vibrate: {}", EnumName(pattern));
}

void DesktopReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
    Record("RequestReviewFlow");
    // The counter moves only when a ticket is given out, so refused requests leave no gaps in the
    // numbers.
    const auto info = refusesRequest || NetworkError() ? std::nullopt : std::optional(ReviewInfo{++_tickets});
    Later([=] { done(info); });
}

void DesktopReview::LaunchReviewFlow(const ReviewInfo& info, Completion done) {
    Record("LaunchReviewFlow", info.ticket);
    if (!launchError) Log::Info("A phone would now show the store's review sheet");
    // The error is copied at the call, so changing launchError afterwards doesn't affect this
    // launch.
    Later([done, error = launchError] { done(error); });
}

// The key's hash is mixed into the seed so that vendors sharing a seed draw from streams of their
// own. Once stored, the id stays the same even if the seed changes.
std::string InstallId(const std::string& key) {
    if (!Preferences::Has(key)) {
        // A stream of its own, so that a first launch draws the same game as any other.
        RandomStream stream(Application::Current().Options().seed ^ std::hash<std::string>()(key));
        // Padded to sixteen hex digits: 255 becomes 00000000000000ff.
        Preferences::SetString(key, fmt::format("{:016x}", stream.Next()));
    }
    return Preferences::GetString(key);
}

}  // namespace platform
