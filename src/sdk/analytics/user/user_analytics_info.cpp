#include "sdk/analytics/user/user_analytics_info.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/time_text.h"
#include "sdk/core/app_state.h"
#include "sdk/core/csharp_utility.h"
#include "sdk/core/morvane.h"
#include "sdk/core/screen_services.h"

namespace MorvaneSDK {

using engine::EnumName;
using platform::DeviceDescription;
using std::to_string;

namespace {

platform::IDevice& Device() {
    return platform::Get<platform::IDevice>();
}

std::string Rounded(float value, int decimals) {
    return CSharpUtility::ToStringInvariant(value, decimals, true);
}

Properties DeviceEntries(const DeviceDescription& device) {
    return {{"brand", device.brand},
            {"manufacturer", device.manufacturer},
            {"model", device.model},
            {"os", device.operatingSystem},
            {"api", to_string(Device().ApiLevel())},
            {"battery_level", Rounded(device.batteryLevel, 2)},
            {"battery_status", EnumName(device.batteryStatus)},
            {"is_rooted", device.isRooted},
            {"is_emulator", device.isEmulator}};
}

Properties GpuEntries(const DeviceDescription& device) {
    return {{"gpu_name", device.gpuName},
            {"gpu_vendor", device.gpuVendor},
            {"graphics_api", device.graphicsApi},
            {"gpu_is_multithreaded", Value(device.isGpuMultiThreaded).ToString()},
            {"gpu_size", to_string(device.gpuMegabytes)}};
}

Properties CpuEntries(const DeviceDescription& device) {
    Properties entries;
    if (!device.cpuNameSource.empty()) entries.Set("cpu_info", device.cpuNameSource);
    entries.SetAll({{"cpu_name", device.cpuName},
                    {"cpu_type", device.cpuType},
                    {"cpu_vendor", device.cpuVendor},
                    {"cpu_cores", to_string(device.cpuCores)}});
    if (device.maxCpuMegahertz > 0) entries.Set("cpu_frequency_max", to_string(device.maxCpuMegahertz));
    if (device.minCpuMegahertz > 0) entries.Set("cpu_frequency_min", to_string(device.minCpuMegahertz));
    return entries;
}

Properties ScreenEntries(const DeviceDescription& device) {
    return {{"screen_orientation", EnumName(Resolve<ScreenOrientationService>()->CurrentOrientation())},
            {"dpi", Rounded(Device().Dpi(), 0)},
            {"screen_width", to_string(engine::Screen::DevicePixels().x)},
            {"screen_height", to_string(engine::Screen::DevicePixels().y)},
            {"brightness", Rounded(device.brightness, 2)}};
}

Properties StorageEntries(const DeviceDescription& device) {
    return {{"storage_main_free", to_string(device.storageFreeBytes)},
            {"storage_main_total", to_string(device.storageTotalBytes)},
            {"storage_sd_free", to_string(device.extendedStorageFreeBytes)},
            {"storage_sd_total", to_string(device.extendedStorageTotalBytes)}};
}

/// Null while the consent form's client has not said.
Value IsGdprZone() {
    const int applies = Resolve<AppUtility>()->GetCachedIntValue("IABTCF_gdprApplies");
    return applies == AppUtility::ABSENT ? Value() : Value(applies);
}

Properties SurroundingsEntries(const DeviceDescription& device) {
    Properties entries{{"locale", Device().Locale()},
                       {"time", platform::TimeText(engine::Time::Wall())},
                       {"conn_carrier", device.carrier},
                       {"conn_type", EnumName(Device().Reachability())},
                       {"headphones_plugged", device.hasHeadphones}};
    const auto* privacy = Resolve<PrivacyPolicySettings>();
    if (privacy && privacy->UseAdMobConsentForm()) entries.Set("is_gdpr_zone", IsGdprZone());
    return entries;
}

}  // namespace

UserAnalyticsInfo::UserAnalyticsInfo() : _ramFreeSize(Device().Describe().ramFreeMegabytes) {}

Properties UserAnalyticsInfo::ToDictionary() const {
    const DeviceDescription device = Device().Describe();
    Properties data = DeviceEntries(device);
    data.SetAll(GpuEntries(device));
    data.SetAll(CpuEntries(device));
    data.SetAll({{"ram_free", to_string(_ramFreeSize)}, {"ram_total", to_string(device.ramTotalMegabytes)}});
    data.SetAll(ScreenEntries(device));
    data.SetAll(StorageEntries(device));
    data.SetAll(SurroundingsEntries(device));
    // The engine is built with the game, and shares its version.
    data.SetAll({{"engine_version", Device().App().version}, {"sdk_version", SDK_VERSION}});
    return data;
}

}  // namespace MorvaneSDK
