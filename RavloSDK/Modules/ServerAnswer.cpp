/*
 * Turns a finished web request into a result, with the parsed envelope beside it when the
 * transport succeeded. CallServer awaits the sending and hands the outcome to Of, so a parse error
 * reaches whoever awaits the call.
 */
#include "RavloSDK/Modules/ServerAnswer.h"

#include "RavloSDK/Modules/AnswerMembers.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"

namespace Ravlo {

ServerAnswer ServerAnswer::Of(const WebRequest& request) {
    if (request.IsError()) return {RavloResultRequest::CreateResultFail(request.error)};
    // Past this point only a successful request's text is parsed.
    if (request.result != HttpResult::Success) return {RavloResultRequest::CreateResultFail("Data processing error")};

    const JsonNode envelope = JsonNode::Parse(request.text, "The back-end's answer");
    return {RavloResultRequest::Parse(envelope), envelope};
}

std::optional<JsonNode> ServerAnswer::Data() const {
    return envelope ? FindValue(*envelope, "data") : std::nullopt;
}

Task<ServerAnswer> CallServer(std::string method, std::string path, std::string body, int timeout) {
    co_return ServerAnswer::Of(
        co_await RavloHttpSupport::SendRequest(std::move(path), std::move(method), std::move(body), timeout));
}

} // namespace Ravlo
