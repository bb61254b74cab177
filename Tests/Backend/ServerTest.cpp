/*
 * Runs the HTTP server on a local port and checks what reaches a client over a real connection. An
 * HTTP library sends the ordinary requests, while a raw socket sends malformed, unfinished or
 * silent ones. The tests cover the limits on size and time, and stopping while clients are still
 * connected. The handler is set up before the server that is given it.
 */
#include "Backend/Server.h"

#include "Tests/Backend/Client.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>

namespace Backend {
namespace {

int Port(const Server& server) {
    // The port is what follows the last colon of the address.
    return std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
}

/// A client that says exactly what it is told to, or nothing, and waits up to 10 s for the server to say more.
class RawConnection {
public:
    // Connects and sends the text at once; an empty text leaves a connection that says nothing.
    // The receive timeout bounds every later read, so a server that keeps silent cannot hang the
    // test.
    RawConnection(const Server& server, std::string_view text) {
        const sockaddr_in address = {AF_INET, htons(Port(server)), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const timeval patience = {.tv_sec = 10, .tv_usec = 0};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        Say(text);
    }
    ~RawConnection() { close(descriptor); }

    // MSG_NOSIGNAL turns writing to a closed connection into an error that is ignored here.
    // Without it SIGPIPE would end the test program.
    void Say(std::string_view text) const { send(descriptor, text.data(), text.size(), MSG_NOSIGNAL); }

    /// Whether the server has answered or hung up.
    bool Answered() const {
        pollfd readable = {.fd = descriptor, .events = POLLIN, .revents = 0};
        // A timeout of 0 looks without waiting. A closed connection also counts as readable.
        return poll(&readable, 1, 0) > 0;
    }

    /// What the server says until it hangs up, or nothing if it keeps the connection open for as long as this waits.
    std::optional<std::string> ReadAll() const {
        std::string text;
        for (char next = 0;;) {
            const ssize_t got = read(descriptor, &next, 1);
            if (got == 1)
                text += next;
            else
                return got < 0 && errno == EAGAIN ? std::nullopt : std::optional(text);
        }
    }

private:
    // Opened as a member so that it exists before the constructor's body connects it.
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

using Serving = Client;

TEST_F(Serving, CarriesRequestsAndAnswers) {
    const Server server(*handler);
    httplib::Client client(server.Address());
    EXPECT_EQ(client.Head("/")->status, 200);
    EXPECT_EQ(client.Get("/")->status, 200);
    EXPECT_EQ(client.Get("/api/v1/user/info")->status, 401);

    client.set_bearer_token_auth(token);
    EXPECT_EQ(client.Put("/api/v1/user", SaveBody().dump(), "application/json")->status, 200);
    EXPECT_EQ(Json::parse(client.Get("/api/v1/user/info")->body)["data"]["highRecord"], 50);
    // A body above the limit is answered with a status instead of a broken connection.
    EXPECT_EQ(client.Put("/api/v1/user", std::string(4 * MaxBodySize, ' '), "application/json")->status, 413);
}

TEST_F(Serving, AnswersOddRequestsWithAnEnvelope) {
    const Server server(*handler);
    const std::pair<std::string, int> cases[] = {
        {"PUT /api/v1/user/fyber-click HTTP/1.1\r\nAuthorization: Bearer " + token + "\r\n\r\n", 200},
        {"POST /api/v1/user/login HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\n\r\n", 400},
        {"GET /" + std::string(8000, 'a') + " HTTP/1.1\r\n\r\n", 404},
        {"DELETE / HTTP/1.1\r\n\r\n", 404},
        {"rubbish\r\n\r\n", 400},
    };
    // ReadAll gives the text only once the server hangs up, so each case also checks that the
    // connection is closed after the answer.
    for (const auto& [request, status] : cases)
        EXPECT_THAT(RawConnection(server, request).ReadAll(),
                    testing::Optional(testing::HasSubstr("\"statusCode\":" + std::to_string(status))))
            << request.substr(0, 50);
}

TEST_F(Serving, AnswersWholeWhateverRangesAreAskedFor) {
    const Server server(*handler);
    httplib::Client client(server.Address());
    client.set_bearer_token_auth(token);
    const std::string plain = client.Get("/api/v1/user/info")->body;

    // The header asks for 2601 overlapping ranges, each of them the whole body. Honouring them
    // would multiply the answer, and one case adds a range that runs backwards.
    std::string many = "bytes=0-";
    for (int i = 0; i < 2600; ++i) many += ",0-";
    for (const std::string& ranges : {std::string("bytes=0-9"), many, many + ",9-1", std::string("bytes=a")}) {
        const httplib::Result answer = client.Get("/api/v1/user/info", {{"Range", ranges}});
        ASSERT_TRUE(answer) << ranges.substr(0, 20);
        EXPECT_EQ(answer->status, 200) << ranges.substr(0, 20);
        // Compared inside EXPECT_TRUE so that a failure prints the size and not the two bodies.
        EXPECT_TRUE(answer->body == plain) << ranges.substr(0, 20) << ": " << answer->body.size() << " bytes";
    }
}

TEST_F(Serving, ASlowClientNeitherHoldsUpTheOthersNorIsReadForever) {
    // The deadline of 2 s is well below the 10 s that a raw connection waits, so the two cannot be
    // confused.
    Start(R"({"requestDeadline": 2})");
    const Server server(*handler);
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 16; ++i)
        slow.push_back(std::make_unique<RawConnection>(server, "POST /api/v1/user/login HTTP/1.1\r\nX-Slow: "));
    // A byte every 100 ms keeps each connection from falling idle, so only a limit on the whole
    // request can end it. Declared after the connections, the thread is stopped and joined before
    // they are destroyed.
    const std::jthread trickle([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(100ms))
            for (const auto& connection : slow) connection->Say("a");
    });

    const httplib::Result login =
        httplib::Client(server.Address()).Post("/api/v1/user/login", LoginBody().dump(), "application/json");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, 200);
    // The login was answered while all sixteen requests were still open, so none of them held it
    // up.
    for (const auto& connection : slow) EXPECT_FALSE(connection->Answered());
    for (const auto& connection : slow) EXPECT_NE(connection->ReadAll(), std::nullopt);
}

TEST_F(Serving, StopsWithoutWaitingForItsClients) {
    // Each server is destroyed as soon as it is made, perhaps before its listening has begun.
    // Stopping must work then too and not wait for it.
    for (int i = 0; i < 20; ++i) Server stoppedBeforeItListens(*handler);

    std::optional<Server> server(std::in_place, *handler);
    const RawConnection silent(*server, "");
    const RawConnection endless(*server, "GET / HTTP/1.1\r\n");
    // An answer shows that the server is at work before it is told to stop.
    ASSERT_TRUE(httplib::Client(server->Address()).Get("/"));
    const std::jthread trickle([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(10ms)) endless.Say("More: to come\r\n");
    });

    const int port = Port(*server);
    // Must return although one client has said nothing and the other sends a further header line
    // every 10 ms.
    server.reset();
    // Empty text means that the server hung up without a word; a connection left open would give
    // no value.
    EXPECT_EQ(silent.ReadAll(), "");
    // The port must be free again for a new server right after the stop.
    EXPECT_NO_THROW(Server(*handler, port));
}

TEST_F(Serving, RefusesAPortThatIsTaken) {
    const Server first(*handler);
    // The first server is still alive and holds the port.
    EXPECT_THAT([&] { Server(*handler, Port(first)); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("already in use")));
}

} // namespace
} // namespace Backend
