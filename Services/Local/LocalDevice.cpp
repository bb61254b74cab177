#include "Services/Local/LocalDevice.h"

#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Crypto/Guid.h"
#include "Engine/Storage/Files.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace Services {

using namespace Engine;
namespace fs = std::filesystem;

LocalDevice::LocalDevice(const fs::path& dataFolder) {
    const fs::path file = dataFolder / "device.json";
    if (fs::exists(file) && ReadIdentity(file)) return;

    deviceId = NewGuid();
    advertisingId = NewGuid();
    Files::Replace(file, JsonObject().Add("deviceId", deviceId).Add("advertisingId", advertisingId).Text());
}

bool LocalDevice::ReadIdentity(const fs::path& file) {
    try {
        const JsonNode identity = JsonNode::Parse(Files::Read(file), file.string());
        deviceId = identity["deviceId"].String();
        if (deviceId.empty()) identity["deviceId"].Fail("is empty");
        ReadValue(advertisingId, identity["advertisingId"]);
        return true;
    } catch (const ContentError& error) {
        // The account belongs to the id in this file, which someone may yet be able to make out.
        Log::Error("{}", error.what());
        Files::SetAside(file);
        return false;
    }
}

std::optional<AdvertisingIdInfo> LocalDevice::AdvertisingInfo() const {
    if (!advertisingId) return std::nullopt;
    return AdvertisingIdInfo{*advertisingId};
}

std::string LocalDevice::CountryCode() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // A locale reads "vi_VN.UTF-8", or has no country, as "C".
        std::string_view locale = value;
        locale = locale.substr(0, locale.find_first_of(".@"));
        const auto separator = locale.find('_');
        return std::string(separator == std::string_view::npos ? "" : locale.substr(separator + 1));
    }
    return {};
}

int LocalDevice::MemorySize() const {
    constexpr std::int64_t Megabyte = 1 << 20;
    return static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / Megabyte);
}

std::string LocalDevice::GraphicsDeviceName() const {
    std::error_code error;
    const fs::path driver = fs::read_symlink("/sys/class/drm/renderD128/device/driver", error);
    return error ? "Unknown" : driver.filename().string();
}

bool LocalDevice::IsNetworkReachable() const {
    return std::ranges::any_of(LocalAddresses(), [](const std::string& own) { return !own.starts_with("127."); });
}

std::vector<std::string> LocalDevice::LocalAddresses() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);

    std::vector<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP)) continue;
        std::array<char, INET_ADDRSTRLEN> text{};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text.data(), text.size());
        addresses.emplace_back(text.data());
    }
    return addresses;
}

} // namespace Services
