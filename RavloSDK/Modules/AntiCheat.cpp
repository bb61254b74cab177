#include "RavloSDK/Modules/AntiCheat.h"

#include "RavloSDK/Modules/BuildKeys.h"
#include "RavloSDK/Modules/DataSave.h"

namespace Ravlo::Detail {

std::string Protect(std::string_view text) {
    return DataSave::Encrypt(text, BuildKeys::WrapperKey);
}

std::string Unprotect(std::string_view encryptedValue) {
    return DataSave::Decrypt(encryptedValue, BuildKeys::WrapperKey);
}

} // namespace Ravlo::Detail
