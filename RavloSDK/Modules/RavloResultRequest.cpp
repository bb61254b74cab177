/*
 * Turns an answer's envelope into a result, and a result into one line of text.
 */
#include "RavloSDK/Modules/RavloResultRequest.h"

#include "RavloSDK/Modules/AnswerMembers.h"
#include "RavloSDK/Modules/FlagText.h"

#include <fmt/core.h>

namespace Ravlo {

RavloResultRequest RavloResultRequest::Parse(const JsonNode& envelope) {
    RavloResultRequest result{.isSuccess = MemberOf<bool>(envelope, "isSuccess")};
    // Without a "success" member, code and message stay empty. Coin and exp are left at -1 here;
    // RavloReward::ReceivedAsync fills them in.
    if (const auto success = FindValue(envelope, "success")) {
        result.code = MemberOf<std::string>(*success, "code");
        result.message = MemberOf<std::string>(*success, "message");
    }
    return result;
}

std::string RavloResultRequest::ToString() const {
    return fmt::format("ResultRequest {{ isSuccess = {}, code = {}, message = {}, coin = {}, exp = {} }}",
                       FlagText(isSuccess), code, message, coin, exp);
}

} // namespace Ravlo
