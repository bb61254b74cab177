/*
 * Tests HTTP requests from the task that a caller holds down to the sockets. One group runs on a
 * local transport driven by the fixture's clock, which lets it check frames, latency and quitting
 * by exact times. The other sends real traffic through curl to servers on loopback that run in
 * threads of this process. Those servers have to be stopped and joined in a fixed order, or a test
 * would hang at its end.
 */
#include "Engine/Net/Curl/CurlTransport.h"
#include "Engine/Net/Http.h"
#include "Engine/Net/Local/LocalTransport.h"
#include "Engine/Tasks/Wait.h"
#include "Tests/Support/RuntimeTest.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

using Offline = RuntimeTest;

TEST_F(Offline, RequestFailsInTheNextFrame) {
    const auto task = Http::Send({.url = "http://127.0.0.1/"});
    // Even a request that is bound to fail is not finished inside Send; its failure arrives with a
    // frame, like any other answer.
    EXPECT_FALSE(task.IsDone());
    RunFrames(1);
    EXPECT_EQ(task.Result().result, HttpResult::ConnectionError);
}

class Requests : public RuntimeTest {
protected:
    void Configure(RuntimeOptions& options) override { options.httpTransport = &network; }

    // The list is taken by value because the coroutine outlives the call. A reference would point
    // to a temporary that is gone by the first resumption.
    static Task<> SendInTurn(std::vector<std::string> urls, int framesBeforeEach) {
        for (const std::string& url : urls) {
            // The pause leaves moments in which nothing is in flight although more requests are to
            // come.
            if (framesBeforeEach > 0) co_await Frames(framesBeforeEach);
            co_await Http::Send({.url = url});
        }
    }

    // Reads the same clock that the network runs on, so the result is the time that quitting let
    // pass there.
    double TimeToQuit() {
        const double start = clock.Uptime();
        runtime->Quit();
        return clock.Uptime() - start;
    }

    std::vector<std::string> served;
    // Notes a URL when the request is answered, not when it is sent, and returns the request's
    // body as the response. It writes to served, which is declared first and so outlives it.
    LocalTransport network{clock, [this](const HttpRequest& request) {
                               served.push_back(request.url);
                               return HttpResponse::Answer(200, request.body);
                           }};
};

TEST_F(Requests, AreAnsweredInOrderAndNeverInTheFrameThatSentThem) {
    SendInTurn({"first", "third"}, 0).Forget();
    SendInTurn({"second"}, 0).Forget();
    Http::Send({.url = "cancelled"}).Cancel();
    EXPECT_THAT(served, ElementsAre());
    RunFrames(1);
    EXPECT_THAT(served, ElementsAre("first", "second"));
    // The one in flight is "third": it was sent when "first" was answered in this frame, and has
    // to wait for the next. The cancelled request neither counts nor reaches the handler.
    EXPECT_EQ(Http::InFlight(), 1u);
    RunFrames(1);
    EXPECT_THAT(served, ElementsAre("first", "second", "third"));
    EXPECT_EQ(Http::InFlight(), 0u);
}

TEST_F(Requests, MeetLatencyTimeOutsAndALostNetwork) {
    // With game time standing still, latency and time-outs must still run.
    Time::SetScale(0);
    network.SetLatency(3);
    // Sent at 0 and due at 3, it stays under way while the next request gives up at 1. Both start
    // together, so the clock reads 3 and not 4 after the second wait.
    const auto patient = Http::Send({.body = "echo"});
    EXPECT_EQ(Await(Http::Send({.timeout = 1})).error, "Request timeout");
    EXPECT_NEAR(clock.Uptime(), 1, 0.02);
    EXPECT_EQ(Await(patient).body, "echo");
    EXPECT_NEAR(clock.Uptime(), 3, 0.02);
    EXPECT_EQ(Http::SendBlocking({.body = "now"}).body, "now");

    const auto lost = Http::Send({});
    network.SetOnline(false);
    EXPECT_EQ(Await(lost).result, HttpResult::ConnectionError);
    // The two served are "echo" and "now". Neither the request that timed out nor the one that
    // lost its network came to the handler.
    EXPECT_EQ(served.size(), 2u);
}

TEST_F(Requests, QuittingWaitsForThemAndForWhatFollowsButNoLongerThanTwoSeconds) {
    EXPECT_EQ(TimeToQuit(), 0);

    Relaunch();
    network.SetLatency(0.3);
    // Each request is preceded by two frames of waiting, so none has been sent when quitting
    // begins.
    SendInTurn({"refused", "login", "save"}, 2).Forget();
    // Three answers at 0.3 each make 0.9: quitting also waited for requests that were sent after
    // it had started.
    EXPECT_NEAR(TimeToQuit(), 0.9, 0.05);
    EXPECT_THAT(served, ElementsAre("refused", "login", "save"));

    Relaunch();
    network.SetLatency(60);
    SendInTurn({"hopeless"}, 0).Forget();
    // The answer is due after 60, so it is the limit that ends the wait.
    EXPECT_NEAR(TimeToQuit(), 2, 0.02);
}

/// Serves on a free loopback port for as long as it lives.
class Listener {
public:
    // Binding happens here, on the calling thread, so the port is known before the server thread
    // starts.
    explicit Listener(httplib::Server& server) : server(server), port(server.bind_to_any_port("127.0.0.1")) {
        // The wait that follows makes sure that the server is running before a request, or the
        // stop in the destructor, can reach it.
        thread = std::thread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Listener() {
        // Stopping makes listen_after_bind return; without it the join would never end.
        server.stop();
        thread.join();
    }

    // Another origin reaches the same server under a different host name or scheme, as the
    // redirect and certificate tests need.
    std::string Url(const std::string& path, const std::string& origin = "http://127.0.0.1") const {
        return origin + ":" + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::thread thread;
};

class Site : public httplib::Server {
public:
    Site() {
        using httplib::Request, httplib::Response;
        // Puts method, token and body into one string, so a single comparison checks what arrived.
        // A missing token leaves its place empty, as in "GET||".
        const auto echo = [](const Request& request, Response& response) {
            response.body = request.method + "|" + request.get_header_value("Authorization") + "|" + request.body;
        };
        // The target comes from the query, so a test chooses it in the URL.
        const auto redirect = [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        };
        // Small writes go out at once and are not held back to be joined with later ones.
        set_tcp_nodelay(true);
        Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Get("/go", redirect).Put("/go", redirect);
        Get("/refuse", [](const Request&, Response& response) {
            response.status = 401;
            response.body = "Who?";
        });
        // One byte more than the transport accepts.
        Get("/huge", [](const Request&, Response& response) { response.body.resize(CurlTransport::MaxBodySize + 1); });
    }
};

class Curl : public RuntimeTest {
protected:
    void Configure(RuntimeOptions& options) override { options.httpTransport = &network; }

    // Alternates between the transport's idle step and a frame until the task is done. It has no
    // limit of its own and relies on each request ending in an answer or an error.
    HttpResponse Fetch(HttpRequest request) {
        const auto task = Http::Send(std::move(request));
        while (!task.IsDone()) {
            Http::Get().Idle(FrameTime);
            runtime->Frame(FrameTime);
        }
        return task.Result();
    }

    // The sites come before the listeners, which hold references to them and stop them when they
    // are destroyed. The second site has a port of its own and so counts as a foreign origin.
    Site site, otherSite;
    Listener here{site}, there{otherSite};
    /// Last, so that it closes its connections before the servers stop and wait for them.
    CurlTransport network;
};

TEST_F(Curl, CarriesMethodsHeadersAndBodies) {
    // The length is given for binary because a plain C string would end at its zero byte.
    const std::string url = here.Url("/echo"), binary("a\0b", 3), large(2'000'000, 'x');
    // The redirected PUT must arrive with its method and body intact. HEAD expects nothing, since
    // its response carries no body.
    const std::pair<HttpRequest, std::string> cases[] = {
        {{"GET", url, {{"Authorization", "Bearer t"}}}, "GET|Bearer t|"},
        {{"POST", url, {}, binary}, "POST||" + binary},
        {{"POST", url}, "POST||"},
        {{"PUT", url, {{"Content-Type", "application/json"}}, large}, "PUT||" + large},
        {{"PUT", here.Url("/go?to=/echo"), {}, "kept"}, "PUT||kept"},
        {{"HEAD", url}, ""},
    };
    for (const auto& [request, echo] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.result, HttpResult::Success) << request.method << ": " << response.error;
        // A plain comparison with a shortened message keeps a failure from printing two megabytes.
        EXPECT_TRUE(response.body == echo) << request.method << ": " << response.body.substr(0, 40);
    }
    EXPECT_EQ(Http::SendBlocking({.url = url}).body, "GET||");
}

TEST_F(Curl, TellsFailuresApart) {
    const HttpResponse refused = Fetch({.url = here.Url("/refuse")});
    EXPECT_EQ(refused.result, HttpResult::ProtocolError);
    EXPECT_EQ(refused.status, 401);
    // The body is kept although the status makes the request a failure, so a caller can still read
    // the server's explanation.
    EXPECT_EQ(refused.body, "Who?");
    EXPECT_THAT(refused.error, HasSubstr("401"));

    EXPECT_EQ(Fetch({.url = here.Url("/huge")}).result, HttpResult::DataProcessingError);
    EXPECT_EQ(Fetch({.url = "http://127.0.0.1:1/"}).result, HttpResult::ConnectionError);

    std::promise<void> release;
    httplib::Server stalled;
    // The future is shared because the handler is stored in a copyable function, and a plain
    // future cannot be copied.
    stalled.Get("/", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    const Listener listener(stalled);
    const HttpResponse late = Fetch({.url = listener.Url("/"), .timeout = 0.1});
    // Must come before listener is destroyed. Its destructor joins the server, which would
    // otherwise wait for this handler forever.
    release.set_value();
    EXPECT_EQ(late.result, HttpResult::ConnectionError);
    EXPECT_EQ(late.error, "Request timeout");
}

/// Answers every request but the first that is not a GET, on which it hangs up without a word, as a server can do once
/// it has acted on it. It counts the requests that reach it.
class HangingUpServer {
public:
    // Asks for port 0, so the system picks a free one, and getsockname then tells which. The
    // acceptor starts last, when the socket is listening.
    HangingUpServer() : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        listen(socket, 4);
        acceptor = std::thread([this] {
            // Ends when accept fails, which the destructor brings about by shutting the listening
            // socket down.
            for (int connection; (connection = accept(socket, nullptr, nullptr)) >= 0;) {
                const std::scoped_lock lock(mutex);
                connections.push_back(connection);
                threads.emplace_back([this, connection] { Serve(connection); });
            }
        });
    }
    ~HangingUpServer() {
        // The client may keep its connections open, which the server's threads wait on.
        ::shutdown(socket, SHUT_RDWR);
        // With the acceptor gone, nobody adds to the two lists, so they can be read without the
        // lock.
        acceptor.join();
        for (const int connection : connections) ::shutdown(connection, SHUT_RDWR);
        for (std::thread& thread : threads) thread.join();
        // Closed only after the threads have ended; earlier, the system could give the same number
        // to a new file while a thread still reads from it.
        for (const int connection : connections) close(connection);
        close(socket);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    int Requests() const { return requests; }

private:
    void Serve(int connection) {
        for (std::string head; !(head = ReadRequest(connection)).empty();) {
            // Counted before the hang-up, so the request that gets no answer is included.
            ++requests;
            // A GET never reaches the exchange and so does not use up the one hang-up. A request
            // sent again would be answered "ok" and give itself away.
            if (!head.starts_with("GET") && !hungUp.exchange(true)) {
                ::shutdown(connection, SHUT_RDWR);
                return;
            }
            // Says nothing of closing, so under HTTP/1.1 the connection stays open for the next
            // request.
            constexpr std::string_view Answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
            if (write(connection, Answer.data(), Answer.size()) < 0) return;
        }
    }

    /// The head of the next request, having read its body too; empty once the connection ends.
    static std::string ReadRequest(int connection) {
        // Reads byte by byte, so nothing of a following request is taken along.
        std::string head;
        char byte = 0;
        while (!head.ends_with("\r\n\r\n"))
            if (read(connection, &byte, 1) != 1)
                return "";
            else
                head += byte;
        // The name, colon and space make 16 characters, after which the number begins. A body left
        // unread would be taken for the start of the next head.
        if (const auto length = head.find("Content-Length: "); length != std::string::npos)
            for (int left = std::stoi(head.substr(length + 16)); left > 0; --left)
                if (read(connection, &byte, 1) != 1) return "";
        return head;
    }

    int socket;
    int port = 0;
    std::atomic<int> requests = 0;
    std::atomic<bool> hungUp = false;
    std::mutex mutex;
    std::vector<int> connections;
    std::vector<std::thread> threads;
    std::thread acceptor;
};

TEST_F(Curl, NeverSendsARequestThatChangesThingsTwice) {
    // curl sends a request again by itself when a connection that it kept dies without an answer. The server may have
    // acted on it, as on a spend of diamonds.
    for (const std::string method : {"PUT", "POST"}) {
        HangingUpServer server;
        // This request opens the connection that curl then keeps, which gives the next one an old
        // connection to lose.
        EXPECT_EQ(Fetch({.url = server.Url()}).body, "ok");
        const HttpResponse lost = Fetch({.method = method, .url = server.Url(), .body = "{}"});
        EXPECT_EQ(lost.result, HttpResult::ConnectionError) << method;
        // One GET and one lost request; a third would be a repetition.
        EXPECT_EQ(server.Requests(), 2) << method;
    }
}

TEST_F(Curl, RedirectsAreLimitedAndKeepTheTokenAtHome) {
    const auto follow = [this](const std::string& to) {
        return Fetch({.url = here.Url("/go?to=" + to), .headers = {{"Authorization", "secret"}}, .redirectLimit = 1});
    };
    EXPECT_EQ(follow("/echo").body, "GET|secret|");
    // The host is the same and only the port differs, yet the token must not follow.
    EXPECT_EQ(follow(there.Url("/echo")).body, "GET||");
    // This leads back to the same server and port, but under another host name, which counts as
    // foreign too.
    EXPECT_EQ(follow(here.Url("/echo", "http://localhost")).body, "GET||");
    // The escapes decode to "/go?to=/echo", so the first redirect leads to a second, one more than
    // the limit of 1.
    EXPECT_THAT(follow("/go%3Fto%3D/echo").error, HasSubstr("redirects"));
    EXPECT_EQ(follow(there.Url("/", "ftp://127.0.0.1")).error, "Unsupported protocol");
}

TEST_F(Curl, RefusesOtherProtocolsAndSmuggledHeaders) {
    const std::string url = here.Url("/echo");
    // The odd ones carry line breaks in a header's value, its name or the method. The last URL has
    // a zero byte, given with its length of 5; read as a C string it would be cut down to a valid
    // address.
    const HttpRequest cases[] = {
        {"GET", "file:///etc/passwd"},
        {"GET", url, {{"Name", "value\r\nAuthorization: smuggled"}}},
        {"GET", url, {{"Authorization: smuggled\r\nName", "value"}}},
        {"GET /echo HTTP/1.1\r\nName:", url},
        {"GET", url + std::string("\0more", 5)},
    };
    for (const HttpRequest& request : cases) EXPECT_EQ(Fetch(request).result, HttpResult::ConnectionError);
}

TEST_F(Curl, ReachesLoopbackPastAProxy) {
    // A request sent through this proxy would fail, and no_proxy names only another host, so
    // loopback has to be exempted by the transport itself.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    setenv("no_proxy", "example.org", true);
    for (const char* origin : {"http://127.0.0.1", "http://localhost"})
        EXPECT_EQ(Fetch({.url = here.Url("/echo", origin)}).error, "");
    // The environment belongs to the whole process and would otherwise reach the tests that
    // follow.
    unsetenv("http_proxy");
    unsetenv("no_proxy");
}

TEST_F(Curl, RefusesASelfSignedCertificate) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    // The name belongs to the certificate, so the entry is added in place and there is nothing to
    // free.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same and the signature is made with the certificate's own key,
    // which makes it self-signed.
    X509_set_issuer_name(certificate, name);
    // Valid from an hour ago to an hour ahead, and issued for the host that the URL names, so
    // neither date nor name can be the reason for the refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key.get());
    X509_sign(certificate, key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate, key.get());
    const Listener listener(impostor);
    const HttpResponse response = Fetch({.url = listener.Url("/", "https://localhost")});
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_THAT(response.error, HasSubstr("peer certificate"));
}

TEST_F(Curl, RequestSentJustBeforeQuittingIsAnswered) {
    const auto task = Http::Send({"PUT", here.Url("/echo"), {}, "save"});
    // No frame runs between sending and quitting, so Quit itself has to bring the answer in.
    runtime->Quit();
    EXPECT_EQ(task.Result().body, "PUT||save");
}

} // namespace
