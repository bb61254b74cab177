#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Borvane {

struct HardwareInfo {
    std::string soc;
    std::string gpu;
    /// In megabytes.
    int ram = 0;
};

namespace Utilities {

/// What masks the save file: the advertising id, or else the device's own. The first answer is kept for the install.
const std::string& GetUDID();
/// The empty text on any failure.
std::string GetAndroidAdvertiserId();

/// The app's data folder, with a slash at its end.
const std::string& GetSavePath();
/// 123 for the version 1.2.3.
int GetVersionNumber();

/// Whether there is a network at all; it may still lead nowhere.
bool HasInternet();
/// Likewise, but the device is asked at most once in 3 seconds.
bool DelayHasInternet();
std::vector<std::string> GetLocalIPAddress();
/// One tab of an online spreadsheet, or the empty text. It holds up the frame.
std::string GetGoogleSheetCSVData(std::string_view fileId, std::string_view sheetId);

std::string GetCountryCode();
HardwareInfo GetHardwareInfo();
/// The name of the chip, or "Unknown".
std::string GetSoCInfo(const std::filesystem::path& cpuInfo = "/proc/cpuinfo");

/// Does nothing.
inline void OpenOSSettings() {}

} // namespace Utilities
} // namespace Borvane
