#pragma once

#include "Services/IDevice.h"

#include <filesystem>

namespace Services {

/// This machine. Its two ids are made at the first start and kept in "device.json".
class LocalDevice final : public IDevice {
public:
    /// Throws when the file cannot be read or written. A damaged one is set aside, with ".unreadable" after its name.
    explicit LocalDevice(const std::filesystem::path& dataFolder);

    std::string UniqueId() const override { return deviceId; }
    std::optional<AdvertisingIdInfo> AdvertisingInfo() const override;

    std::string CountryCode() const override;
    int MemorySize() const override;
    std::string GraphicsDeviceName() const override;

    bool IsNetworkReachable() const override;
    std::vector<std::string> LocalAddresses() const override;

private:
    bool ReadIdentity(const std::filesystem::path& file);

    std::string deviceId;
    std::optional<std::string> advertisingId;
};

} // namespace Services
