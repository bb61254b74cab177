// The access token, as the SDK reads its expiry and as the back-end checks it. The SDK may refuse a token with an
// exception; the back-end answers every token with a holder or none. The seeds are signed with the key used here.
#include "Backend/Protocol/Tokens.h"
#include "RavloSDK/Modules/JwtUtility.h"
#include "Tests/Fuzz/FuzzRuntime.h"

using namespace std::chrono_literals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::FuzzRuntime fuzz;
    const std::string_view token(reinterpret_cast<const char*>(data), size);
    try {
        Ravlo::JwtUtility::IsTokenExpired(token);
    } catch (const std::exception&) {
        // A malformed token is refused, as it says.
    }
    try {
        Ravlo::JwtUtility::DecodeJwt(token);
    } catch (const std::exception&) {
    }

    const Backend::Tokens tokens("secret");
    const Backend::Time now{1'700'000'000s};
    std::ignore = tokens.Holder(token, now);
    return 0;
}
