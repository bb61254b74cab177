#pragma once

#include "RavloSDK/Modules/AntiCheat.h"
#include "RavloSDK/Modules/DataSave.h"

namespace Ravlo {

/// A value of the account that the game sets: protected in memory, mirrored in the local store, and uploaded.
template <class T>
class SyncedValue {
public:
    explicit SyncedValue(std::string_view storeKey) : storeKey(storeKey) {}

    T Value() const { return value; }
    bool IsFromServer() const { return isFromServer; }

    void Set(const T& newValue) {
        value = newValue;
        isFromServer = false;
        if constexpr (std::same_as<T, int>)
            DataSave::SetInt(storeKey, newValue);
        else
            DataSave::SetString(storeKey, newValue);
    }

    void LoadFromStore() {
        if constexpr (std::same_as<T, int>)
            value = DataSave::GetInt(storeKey);
        else
            value = DataSave::GetString(storeKey);
    }

    /// The local store keeps what the game last set on this device.
    void LoadFromServer(const T& loaded) {
        value = loaded;
        isFromServer = true;
    }

    /// The back-end has accepted an upload. A value that was loaded from it meanwhile is out of date, and would undo
    /// that upload with the next one.
    void OnUploaded(const T& uploaded) {
        if (isFromServer) value = uploaded;
    }

private:
    std::string_view storeKey;
    AntiCheat<T> value;
    bool isFromServer = false;
};

} // namespace Ravlo
