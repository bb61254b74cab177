/*
 * Joins an in-process HTTP transport to the back-end's handler, passing on the method, path, body
 * and Authorization header alone, and lets the back-end read the app's clock.
 */
#include "Services/Local/DirectBackend.h"

namespace Services {

using namespace Engine;

LocalTransport::Server AnswerFrom(Backend::Handler& handler) {
    return [&handler](const HttpRequest& request) {
        auto [status, body] =
            handler.Handle({request.method, PathOf(request.url), request.Header("Authorization"), request.body});
        return HttpResponse::Answer(status, std::move(body));
    };
}

Backend::Clock BackendClock(const Clock& clock) {
    return [&clock] { return Backend::Time(clock.UtcNow()); };
}

std::string PathOf(std::string_view url) {
    constexpr std::string_view SchemeEnd = "://";
    // The scheme goes first, or its own slashes would be taken for the start of the path. A query
    // stays: "host/a?b=1" gives "/a?b=1".
    if (const auto scheme = url.find(SchemeEnd); scheme != std::string_view::npos)
        url.remove_prefix(scheme + SchemeEnd.size());
    const auto path = url.find('/');
    return std::string(path == std::string_view::npos ? "/" : url.substr(path));
}

} // namespace Services
