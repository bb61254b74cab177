// The back-end's answers, as each reader of the SDK takes them: the envelope, a reward, the shop's catalogue, a
// purchase's verdict and a balance. A reader may refuse an answer with an exception, and with nothing worse.
#include "Engine/Core/Log.h"
#include "RavloSDK/IAP/RavloShop.h"
#include "RavloSDK/Modules/AnswerMembers.h"
#include "RavloSDK/Modules/RavloReward.h"
#include "RavloSDK/Modules/ServerAnswer.h"
#include "Tests/Fuzz/FuzzRuntime.h"

using namespace Ravlo;

namespace {

template <class Read>
void Refusable(Read read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::FuzzRuntime fuzz;
    const WebRequest request{.result = HttpResult::Success,
                             .text = std::string(reinterpret_cast<const char*>(data), size)};
    Refusable([&] {
        const ServerAnswer answer = ServerAnswer::Of(request);
        answer.result.ToString();
        const std::optional<JsonNode> body = answer.Data();
        if (!body) return;
        Refusable([&] { RavloReward(*body).ToString(); });
        Refusable([&] { ValueOf<int>(*body); });
        Refusable([&] { (*body)["status"].String(); });
        Refusable([&] {
            for (const JsonNode& item : (*body)["items"].Elements()) ValueOf<RavloShop>(item);
        });
    });
    return 0;
}
