/*
 * Answers questions about the device, the app and the network, mostly by asking the device
 * service. The device id, save path, version number and last connection state are kept in one
 * shared static record, so that later calls can reuse them. The id is also written to the
 * preferences, so that it outlives the run.
 */
#include "Scripts/Utilities/DeviceUtilities.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Statics.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Utilities/ParseUtilities.h"
#include "Services/IDevice.h"

#include <fmt/core.h>

#include <fstream>

namespace Borvane::Utilities {
namespace {

constexpr std::string_view UdidPreference = "didu";
constexpr double InternetCheckInterval = 3;

// An empty string or a negative number means not yet worked out. The early check time makes the
// first DelayHasInternet call ask the device at once.
struct Answers {
    std::string sDeviceUDID;
    std::string sSavePath;
    int sVersionNumber = -1;
    bool sLastInternetState = true;
    double sLastInternetCheckTime = -999;
};

const Services::IDevice& Device() {
    return Service<Services::IDevice>();
}

} // namespace

// Tries memory, then the preferences, then the advertising id, then the device's own id. Once
// stored, the id wins over a later change of the advertising id.
const std::string& GetUDID() {
    std::string& udid = Static<Answers>().sDeviceUDID;
    if (udid.empty()) udid = Preferences::GetString(UdidPreference);
    if (!udid.empty()) return udid;

    udid = GetAndroidAdvertiserId();
    if (udid.empty()) udid = Device().UniqueId();
    // It must be on disk before any file that it masks is.
    Preferences::SetString(UdidPreference, udid);
    Preferences::Save();
    return udid;
}

// An exception becomes an empty string, which sends GetUDID on to the device's own id.
std::string GetAndroidAdvertiserId() {
    try {
        return Device().AdvertisingInfo().value_or(Services::AdvertisingIdInfo()).id;
    } catch (const std::exception&) {
        return {};
    }
}

const std::string& GetSavePath() {
    std::string& path = Static<Answers>().sSavePath;
    // The closing slash lets a file name be appended directly.
    if (path.empty()) path = Application::DataFolder().string() + "/";
    return path;
}

int GetVersionNumber() {
    int& number = Static<Answers>().sVersionNumber;
    if (number < 0) {
        // Zero marks the number as worked out, even if no part can be read.
        number = 0;
        // Each part shifts the number by one decimal place: "1.4.2" goes 1, 14, 142. An unreadable
        // part adds 0 but still shifts, so "1.x.2" gives 102.
        for (const std::string& part : SplitAt(Application::Version(), '.'))
            number = number * 10 + ParseInt(part).value_or(0);
    }
    return number;
}

bool HasInternet() {
    return Device().IsNetworkReachable();
}

// After a check at 10 seconds, a call at 12.9 gets the stored answer and one at 13 asks again.
// Real time is used, so the interval does not follow game time.
bool DelayHasInternet() {
    auto& answers = Static<Answers>();
    const double now = Time::Now(TimeBase::Real);
    if (now - answers.sLastInternetCheckTime >= InternetCheckInterval) {
        answers.sLastInternetCheckTime = now;
        answers.sLastInternetState = HasInternet();
    }
    return answers.sLastInternetState;
}

std::vector<std::string> GetLocalIPAddress() {
    return Device().LocalAddresses();
}

// Blocks the calling thread until the request ends. Any status but 200 gives an empty string, the
// same as an empty sheet.
std::string GetGoogleSheetCSVData(std::string_view fileId, std::string_view sheetId) {
    const HttpResponse response = Http::SendBlocking({
        .url = fmt::format("https://docs.google.com/spreadsheets/d/{}/export?format=csv&gid={}", fileId, sheetId),
        .headers = {{"Accept", "text/csv"}},
        .timeout = 20,
    });
    return response.status == 200 ? response.body : "";
}

std::string GetCountryCode() {
    return Device().CountryCode();
}

HardwareInfo GetHardwareInfo() {
    return {GetSoCInfo(), Device().GraphicsDeviceName(), Device().MemorySize()};
}

// The first line containing the label decides. "Hardware : Abc 12" gives "Abc12", as inner spaces
// go too. A file that cannot be opened yields no lines, and so "Unknown".
std::string GetSoCInfo(const std::filesystem::path& cpuInfo) {
    constexpr std::string_view Label = "Hardware";
    std::ifstream file(cpuInfo);
    for (std::string line; std::getline(file, line);) {
        const auto label = line.find(Label);
        if (label == std::string::npos) continue;
        line.erase(label, Label.size());
        std::erase_if(line, [](char letter) { return letter == ' ' || letter == ':'; });
        return std::string(Trim(line));
    }
    return "Unknown";
}

} // namespace Borvane::Utilities
