#pragma once

#include "Backend/Message.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Backend {

class Handler;

/// Serves HTTP on the loopback interface, on threads of its own, from its construction until its destruction.
class Server {
public:
    using Responder = std::function<Response(const Request&)>;

    /// Port 0 picks a free one. Throws if the port cannot be had. The handler must outlive the server. A client has the
    /// handler's `requestDeadline` to send its request and take the answer.
    explicit Server(Handler& handler, int port = 0);

    /// Lets a test record, delay or replace the answers. Several threads may call `respond` at once.
    explicit Server(Responder respond, int port = 0);

    /// Waits for the answers that are being worked out, but for no client.
    ~Server();

    /// Such as "http://127.0.0.1:40123", without a closing slash.
    const std::string& Address() const { return address; }

private:
    class Listener;

    Server(Responder respond, int port, std::chrono::seconds deadline);

    std::unique_ptr<Listener> listener;
    std::string address;
    std::thread thread;
};

} // namespace Backend
