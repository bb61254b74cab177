// The back-end's user object, as the account loads it at login and at every reload. Whatever it holds, the account
// either takes it whole or says that it could not, and its values can be read.
#include "Engine/Core/JsonNode.h"
#include "RavloSDK/Modules/RavloUser.h"
#include "Tests/Fuzz/FuzzRuntime.h"

using namespace Ravlo;

namespace {

void Read(const RavloUser& user) {
    for (const int value : {user.Coin(), user.Exp(), user.LevelMapCurrent(), user.HighRecord(), user.Money(),
                            user.GetConfig<int>("delayLoading")})
        std::ignore = value;
    for (const bool flag : {user.BuyNoAds(), user.HasGotFistRewardAd(), user.FirstRewardAdStatus()}) std::ignore = flag;
    std::ignore = user.GameData() + user.ToString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::FuzzRuntime fuzz;
    std::optional<JsonNode> object;
    try {
        object = JsonNode::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "The user object");
    } catch (const std::exception&) {
        return -1;
    }
    {
        RavloUser user(*object);
        Read(user);
        Fuzz::Expect(user.LoadUser(*object) == user.LoadUser(*object), "loading the same object gives the same");
        Read(user);
    }
    fuzz.Run(2);
    return 0;
}
