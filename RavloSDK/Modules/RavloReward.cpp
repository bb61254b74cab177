/*
 * Builds a reward from the back-end's JSON and reports it as received, updating the local flag
 * once the back-end agrees.
 */
#include "RavloSDK/Modules/RavloReward.h"

#include "Engine/Core/JsonObject.h"
#include "RavloSDK/Modules/AnswerMembers.h"
#include "RavloSDK/Modules/FlagText.h"
#include "RavloSDK/Modules/RavloConstants.h"
#include "RavloSDK/Modules/ServerAnswer.h"

#include <fmt/core.h>

namespace Ravlo {

RavloReward::RavloReward(const JsonNode& data)
    : id(MemberOf<std::string>(data, "id")),
      amount(MemberOf<int>(data, "amount")),
      isReceived(MemberOf<bool>(data, "isReceived")),
      user(MemberOf<std::string>(data, "user")),
      isSuccess(MemberOf<bool>(data, "isSuccess")) {}

// The task uses this object again after the wait, so the reward must outlive it.
Task<RavloResultRequest> RavloReward::ReceivedAsync() {
    const ServerAnswer answer =
        co_await CallServer("POST", RavloConstants::Http::Received, JsonObject().Add("rewardId", id).Text());
    RavloResultRequest result = answer.result;
    if (!result.isSuccess) co_return result;

    // The data is optional: without an object the report still succeeds, with coin and exp at -1.
    if (const auto data = answer.Data(); data && data->IsObject()) {
        // Coins win over experience: {"coin": 50, "exp": 10} gives coin 50 and leaves exp at -1.
        if (const auto coin = data->Find("coin"))
            result.coin = ValueOf<int>(*coin);
        else if (const auto exp = data->Find("exp"))
            result.exp = ValueOf<int>(*exp);
    }
    // Reached only after a success, so a refused report leaves the flag unchanged.
    isReceived = true;
    co_return result;
}

std::string RavloReward::ToString() const {
    return fmt::format("AdReward {{ id = {}, amount = {}, isReceived = {}, user = {} }}", id, amount,
                       FlagText(isReceived), user);
}

} // namespace Ravlo
