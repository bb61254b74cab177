#pragma once

#include <optional>
#include <string>

namespace Ravlo {

/// What one upload carries.
struct UploadValues {
    bool operator==(const UploadValues&) const = default;

    int Coin = 0;
    int Exp = 0;
    int HighRecord = 0;
    int LevelMapCurrent = 0;
    /// In Base64.
    std::string GameData;
};

/// Remembers the last upload, so that the same values are not sent twice. It begins with those of a new account.
class CacheRavloUserSyncServer {
public:
    /// False when these are the last upload's values. Otherwise they are from now on.
    bool CheckAndUpdateCache(const UploadValues& values) {
        if (Holds(values)) return false;
        last = values;
        return true;
    }

    bool Holds(const UploadValues& values) const { return last == values; }

    /// After a failed upload nobody knows what the back-end holds, so whatever comes next must be sent.
    void Forget() { last.reset(); }

private:
    std::optional<UploadValues> last = UploadValues();
};

} // namespace Ravlo
