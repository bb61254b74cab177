#include "Backend/Server.h"

#include "Backend/Handler.h"
#include "Backend/Protocol/Envelope.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <utility>

namespace Backend {

namespace {

using Steady = std::chrono::steady_clock;

constexpr const char* Host = "127.0.0.1";
/// Far more than a game keeps busy, so that a few clients who take their time leave room for the rest.
constexpr std::size_t Workers = 64;

void Send(const Response& response, httplib::Response& out) {
    out.status = response.status;
    out.set_content(response.body, "application/json");
}

/// Leaves the library nothing to do with a body but hand it over.
void Simplify(httplib::Request& request) {
    request.headers.erase("Content-Type");
    // Without a length it would take all that comes until the client hangs up for the body.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
        request.set_header("Content-Length", "0");
}

/// Renames the Range header before the library reads it. It would answer each of the ranges with a copy of the answer,
/// or refuse a malformed one, while the API's answers are small and only ever whole.
class RangeBlind : public httplib::Stream {
public:
    explicit RangeBlind(httplib::Stream& stream) : stream(stream) {}

    bool is_readable() const override { return !held.empty() || stream.is_readable(); }
    bool is_writable() const override { return stream.is_writable(); }

    ssize_t read(char* data, std::size_t size) override {
        if (held.empty() && !headersRead && size > 0)
            if (const ssize_t got = Hold(); got <= 0) return got;
        if (held.empty()) return stream.read(data, size);
        const std::size_t count = held.copy(data, size);
        held.erase(0, count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override { return stream.write(data, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { stream.get_remote_ip_and_port(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { stream.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return stream.socket(); }

private:
    /// Takes the next byte, or at the start of a header line as much as tells whether it names the Range header.
    ssize_t Hold() {
        constexpr std::string_view Name = "range:";
        const bool headerStart = lineStart && lines > 0;
        for (const std::size_t wanted = headerStart ? Name.size() : 1; held.size() < wanted;) {
            char next = 0;
            const ssize_t got = stream.read(&next, 1);
            if (got <= 0) return held.empty() ? got : static_cast<ssize_t>(held.size());
            held += next;
            if (next == '\n') break;
        }
        if (headerStart && std::ranges::equal(held, Name, {}, [](unsigned char c) { return std::tolower(c); }))
            held[0] = 'X';
        headersRead = headerStart && (held == "\r\n" || held == "\n");
        lineStart = held.back() == '\n';
        lines += lineStart;
        return static_cast<ssize_t>(held.size());
    }

    httplib::Stream& stream;
    std::string held;
    int lines = 0;
    bool lineStart = true;
    bool headersRead = false;
};

} // namespace

/// The library's own stop() waits seconds for a silent client, and does nothing if it comes before the listening
/// thread has started. So this class keeps track of the sockets itself. Each connection carries one request, which has
/// a deadline in all: the library's time-outs are for each read and write, which a client that trickles never reaches.
class Server::Listener : public httplib::Server {
public:
    Listener(Responder responder, std::chrono::seconds deadline) : respond(std::move(responder)), deadline(deadline) {
        new_task_queue = [] { return new httplib::ThreadPool(Workers); };
        set_tcp_nodelay(true);
        // The default, SO_REUSEPORT, would let a second back-end take half the requests of the first.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_error_handler([](const httplib::Request&, httplib::Response& out) {
            if (out.body.empty()) Send(Failed(out.status, "The request cannot be served."), out);
        });

        Get(".*", [this](const httplib::Request& in, httplib::Response& out) { Answer(in, "", out); });
        const auto readAndAnswer = std::bind_front(&Listener::ReadAndAnswer, this);
        Post(".*", readAndAnswer);
        Put(".*", readAndAnswer);
    }

    /// Gives the port that it got.
    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(Host) : bind_to_port(Host, port) ? port : -1;
        if (bound < 0)
            throw std::system_error(errno, std::generic_category(), fmt::format("Cannot listen on {}:{}", Host, port));
        // With the library's backlog of 5, the rest of a burst of requests would be held up for a second.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    /// Makes every wait for a connection or a request fail. Their threads then close the sockets.
    void Interrupt() {
        const std::scoped_lock lock(mutex);
        interrupted = true;
        shutdown(svr_sock_, SHUT_RDWR);
        for (const auto& [socket, end] : connections) shutdown(socket, SHUT_RDWR);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto serve = [this](httplib::Stream& stream) {
            RangeBlind request(stream);
            bool closed = false;
            return process_request(request, true, closed, Simplify);
        };
        const bool served = Admit(socket) && httplib::detail::process_client_socket(socket, read_timeout_sec_, 0,
                                                                                    write_timeout_sec_, 0, serve);
        const std::scoped_lock lock(mutex);
        connections.erase(socket);
        close(socket);
        return served;
    }

    bool Admit(socket_t socket) {
        const std::scoped_lock lock(mutex);
        connections.emplace(socket, Steady::now() + deadline);
        admitted = true;
        changed.notify_one();
        return !interrupted;
    }

    /// Hangs up on each client whose time is up.
    void CutOff(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        const auto admittedOne = [this] { return std::exchange(admitted, false); };
        while (!stop.stop_requested()) {
            Steady::time_point next = Steady::time_point::max();
            for (auto& [socket, end] : connections)
                if (end <= Steady::now()) {
                    shutdown(socket, SHUT_RDWR);
                    end = Steady::time_point::max();
                } else {
                    next = std::min(next, end);
                }
            if (next == Steady::time_point::max())
                changed.wait(lock, stop, admittedOne);
            else
                changed.wait_until(lock, stop, next, admittedOne);
        }
    }

    void ReadAndAnswer(const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) const {
        std::string body;
        // An oversized body is read to its end, so that its sender gets to see the answer, but it is not kept whole.
        const bool complete = read([&](const char* data, std::size_t size) {
            if (body.size() <= MaxBodySize) body.append(data, size);
            return true;
        });
        if (complete)
            Answer(in, std::move(body), out);
        else
            Send(Failed(400, "The body is incomplete."), out);
    }

    void Answer(const httplib::Request& in, std::string body, httplib::Response& out) const {
        Send(respond({in.method, in.path, in.get_header_value("Authorization"), std::move(body)}), out);
    }

    Responder respond;
    const std::chrono::seconds deadline;
    std::mutex mutex;
    std::condition_variable_any changed;
    /// Each socket that is being served, and when it must be done.
    std::map<socket_t, Steady::time_point> connections;
    bool admitted = false;
    bool interrupted = false;
    std::jthread cutter{[this](const std::stop_token& stop) { CutOff(stop); }};
};

Server::Server(Handler& handler, int port)
    : Server(std::bind_front(&Handler::Handle, &handler), port, handler.RequestDeadline()) {}

Server::Server(Responder respond, int port) : Server(std::move(respond), port, Settings().requestDeadline) {}

Server::Server(Responder respond, int port, std::chrono::seconds deadline)
    : listener(std::make_unique<Listener>(std::move(respond), deadline)),
      address(fmt::format("http://{}:{}", Host, listener->Bind(port))),
      thread([this] { listener->listen_after_bind(); }) {}

Server::~Server() {
    listener->Interrupt();
    thread.join();
}

} // namespace Backend
