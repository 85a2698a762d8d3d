#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum.h"

namespace platform {

NAMED_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);
NAMED_ENUM(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full);

/// Who this app is to the store and to the system.
struct AppIdentity {
    std::string identifier;
    std::string productName;
    std::string version;
};

/// The hardware and its system at one moment. What a device cannot tell is empty or zero.
struct DeviceDescription {
    std::string brand, manufacturer, model, operatingSystem, carrier;
    bool isRooted = false, isEmulator = false, hasHeadphones = false;
    float batteryLevel = 1;  ///< 0 to 1.
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    float brightness = 1;  ///< 0 to 1.

    std::string gpuName, gpuVendor, graphicsApi;
    bool isGpuMultiThreaded = false;
    int gpuMegabytes = 0;

    std::string cpuNameSource, cpuName, cpuVendor, cpuType;
    int cpuCores = 0, minCpuMegahertz = 0, maxCpuMegahertz = 0;

    std::uint64_t ramFreeMegabytes = 0, ramTotalMegabytes = 0;
    std::int64_t storageFreeBytes = 0, storageTotalBytes = 0;
    std::int64_t extendedStorageFreeBytes = 0, extendedStorageTotalBytes = 0;
};

/// The machine that the game runs on.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual const AppIdentity& App() const = 0;
    virtual DeviceDescription Describe() const = 0;
    /// The system's API level, on Android's scale.
    virtual int ApiLevel() const = 0;
    /// The user's language and region, such as "en-US".
    virtual std::string Locale() const = 0;
    /// Logical pixels to the inch; never 0.
    virtual float Dpi() const = 0;

    virtual NetworkReachability Reachability() const = 0;
    bool IsOnline() const { return Reachability() != NetworkReachability::NotReachable; }

    /// Hands the address to the system's browser or store.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
