#pragma once

#include "Engine/Core/ParseNumber.h"
#include "RavloSDK/Modules/FlagText.h"
#include "RavloSDK/Namespace.h"

#include <fmt/core.h>

#include <concepts>

namespace Ravlo {

namespace Detail {
std::string Protect(std::string_view text);
std::string Unprotect(std::string_view encryptedValue);
} // namespace Detail

/// Holds a number, a flag or a text only in encrypted form, and differently each time, so that a memory scanner cannot
/// find it. Every read decrypts: it is not for use in each frame.
template <class T>
class AntiCheat {
public:
    /// No value: it reads as the default of T.
    AntiCheat() = default;
    AntiCheat(const T& value) { SetValue(value); }

    T Value() const { return Decrypt(_encryptedValue); }
    void SetValue(const T& value) { _encryptedValue = Encrypt(value); }
    operator T() const { return Value(); }

    static std::string Encrypt(const T& value) {
        if constexpr (std::same_as<T, bool>)
            return Detail::Protect(FlagText(value));
        else
            return Detail::Protect(fmt::format("{}", value));
    }

    static T Decrypt(std::string_view encryptedValue) {
        if (encryptedValue.empty()) return T{};
        const std::string text = Detail::Unprotect(encryptedValue);
        if constexpr (std::same_as<T, bool>)
            return text == FlagText(true);
        else if constexpr (std::is_arithmetic_v<T>)
            return ParseNumber<T>(text);
        else
            return T(text);
    }

private:
    std::string _encryptedValue;
};

} // namespace Ravlo
