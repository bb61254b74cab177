#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Services {

struct AdvertisingIdInfo {
    std::string id;
    bool isLimitAdTrackingEnabled = false;
};

/// What the operating system tells about the device.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// The same in every run, also after the preferences have been cleared.
    virtual std::string UniqueId() const = 0;
    /// None on a device that has no advertising id. Throws when the system that keeps it cannot be asked.
    virtual std::optional<AdvertisingIdInfo> AdvertisingInfo() const = 0;

    /// The country of the default locale, such as "VN", or the empty text.
    virtual std::string CountryCode() const = 0;
    /// In megabytes.
    virtual int MemorySize() const = 0;
    virtual std::string GraphicsDeviceName() const = 0;

    /// Whether there is a network at all; it may still lead nowhere.
    virtual bool IsNetworkReachable() const = 0;
    /// The device's own IPv4 addresses.
    virtual std::vector<std::string> LocalAddresses() const = 0;
};

} // namespace Services
