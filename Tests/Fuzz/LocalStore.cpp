// The SDK's local store, as the preferences hold it. An input that begins with "R" is the stored text itself; any
// other is the JSON inside, encrypted as the SDK does. Whatever is stored, reading it gives a store that writes and
// reads again as it is.
#include "Engine/Core/Statics.h"
#include "Engine/Storage/Preferences.h"
#include "RavloSDK/Modules/BuildKeys.h"
#include "RavloSDK/Modules/DataSave.h"
#include "Tests/Fuzz/FuzzRuntime.h"

using Ravlo::DataSave;

namespace {

constexpr std::string_view PreferenceKey = "_____DataSave";

/// The store as a fresh start reads it.
DataSave::Entries Reread() {
    Engine::Statics::Get().Clear();
    return DataSave::datas();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::FuzzRuntime fuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Engine::Preferences::SetString(PreferenceKey, input.starts_with('R')
                                                      ? std::string(input.substr(1))
                                                      : DataSave::Encrypt(input, Ravlo::BuildKeys::StoreKey));

    const DataSave::Entries entries = Reread();
    for (const auto& [key, value] : entries) {
        Fuzz::Expect(DataSave::GetString(key) == DataSave::Find(key), "a key that is there is found");
        try {
            DataSave::GetInt(key);
        } catch (const std::exception&) {
            // A value that is no integer is refused, as it says.
        }
    }
    DataSave::Save();
    Fuzz::Expect(Reread() == entries, "a store that was read writes and reads again as it was");
    return 0;
}
