#pragma once

#include "Backend/Handler.h"
#include "Engine/Net/Local/LocalTransport.h"

// The local back-end without a socket, for tests and playtests:
//
//     Backend::Handler handler(dataFolder, Backend::Settings(), BackendClock(clock));
//     Engine::LocalTransport transport(clock, AnswerFrom(handler));
namespace Services {

/// Sends every request to the handler, whatever its host. The handler must outlive the result.
Engine::LocalTransport::Server AnswerFrom(Backend::Handler& handler);

/// Lets the back-end tell the time by the app's clock, which must outlive the result.
Backend::Clock BackendClock(const Engine::Clock& clock);

/// What follows the host in an address: "/api/v1/user", or "/" when nothing does.
std::string PathOf(std::string_view url);

} // namespace Services
