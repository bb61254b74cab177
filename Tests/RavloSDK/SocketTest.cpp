/*
 * Runs the SDK over real connections through curl, against a ravlo-backend process or a bare
 * loopback port, and checks restarts, rejected tokens, a killed back-end and answers that are
 * broken or never come. ConnectTo comes first in each test: it sets the address and relaunches so
 * that the new run uses it. From there WaitUntil drives the network and the frames, and Finish
 * uses it to bring a task to its result.
 */
#include "Engine/Net/Curl/CurlTransport.h"
#include "Engine/Net/Http.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"
#include "Tests/Host/Program.h"
#include "Tests/SdkSupport/SdkTest.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <csignal>

namespace Ravlo {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// A loopback port that speaks no protocol, and never blocks.
class RawServer {
public:
    RawServer() {
        sockaddr_in own{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof own;
        auto* generic = reinterpret_cast<sockaddr*>(&own);
        // The port in own is zero, so bind picks a free one and getsockname writes it back for the
        // address. Parallel runs therefore do not collide.
        EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 4) == 0 &&
                    getsockname(listener, generic, &size) == 0);
        address = fmt::format("http://127.0.0.1:{}", ntohs(own.sin_port));
    }
    ~RawServer() { close(listener); }

    /// All that the client has sent so far.
    const std::string& Received() {
        // With no client waiting, accept4 gives -1 at once and the loop below is skipped; the next
        // call tries again. That is what lets WaitUntil poll this between frames.
        if (client < 0) client = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // The client socket does not block either, so read gives something other than 1 both when
        // no more bytes are there yet and when the client has closed.
        for (char next = 0; client >= 0 && read(client, &next, 1) == 1;) received += next;
        return received;
    }

    void AnswerAndHangUp(std::string_view bytes) {
        // MSG_NOSIGNAL turns writing to a client that has gone into an error instead of a SIGPIPE
        // that would end the test program.
        send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // With client back at -1, the next Received accepts a new connection, and the cleared text
        // holds that request alone.
        close(std::exchange(client, -1));
        received.clear();
    }

    std::string address;

private:
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int client = -1;
    std::string received;
};

class Socket : public Testing::SdkTest {
protected:
    void Configure(RuntimeOptions& options) override { options.httpTransport = &curl; }

    void ConnectTo(std::string address) {
        // Sets the test's clock to the real time, since the back-end process runs by the real
        // clock and tokens expire.
        clock.Shift(SystemClock().UtcNow() - clock.UtcNow());
        settings.backend = std::move(address);
        Relaunch();
    }

    /// Runs frames at the pace of the real network.
    void WaitUntil(const std::function<bool()>& condition) {
        // Measured on the steady clock, which clock.Shift does not move. A condition that never
        // holds ends the test with an exception instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("It never came to pass");
            Http::Get().Idle(FrameTime);
            runtime->Frame(FrameTime);
        }
    }

    template <class T>
    T Finish(const Task<T>& task) {
        WaitUntil([&] { return task.IsDone(); });
        // Rethrows what the task threw, so a test can expect an exception from Finish.
        return task.Result();
    }

    CurlTransport curl;
    Testing::TempFolder backendFolder;
};

TEST_F(Socket, ProgressOutlivesTheAppAndTheBackend) {
    {
        Testing::Program process("ravlo-backend", {"--data-dir", backendFolder.Path()});
        // The program prints its address as its first line, which also tells that it can be
        // reached.
        ConnectTo(process.ReadLine());
        ASSERT_TRUE(Finish(RavloSupport::LoginAsync()).isSuccess);
        RavloUser& user = *RavloSupport::GetUser();
        user.SetCoin(120);
        user.SetHighRecord(33);
        user.SetGameData("{\"cat\":\"Mèo\"}");
        EXPECT_TRUE(Finish(user.UseMoneyAsync(4)).isSuccess);
        EXPECT_TRUE(Finish(user.SaveAllAsync()).isSuccess);
        // The app ends here, while the back-end is still running; the process goes at the end of
        // the block.
        runtime.reset();
    }
    // Without the local copy, the values checked below can come only from the back-end's data
    // folder.
    std::filesystem::remove(dataFolder / "preferences.json");

    Testing::Program process("ravlo-backend", {"--data-dir", backendFolder.Path()});
    ConnectTo(process.ReadLine());
    ASSERT_TRUE(Finish(RavloSupport::LoginAsync()).isSuccess);
    const RavloUser& user = *RavloSupport::GetUser();
    // The money is the first 10 less the 4 that were spent.
    EXPECT_EQ(std::tuple(user.Coin(), user.HighRecord(), user.Money()), std::tuple(120, 33, 6));
    EXPECT_EQ(user.GameData(), "{\"cat\":\"Mèo\"}");
    runtime.reset(); // The account's first upload still needs the back-end.
}

TEST_F(Socket, BadTokensAreReplacedAndADeadBackendIsReported) {
    Testing::Program process("ravlo-backend", {"--data-dir", backendFolder.Path()});
    ConnectTo(process.ReadLine());
    ASSERT_TRUE(Finish(RavloSupport::LoginAsync()).isSuccess);
    RavloUser& user = *RavloSupport::GetUser();
    int logins = 0;
    user.onReLoadUser += [&] { ++logins; };

    // The back-end rejects the altered token; the client then logs in anew and repeats the
    // request, so the caller sees only success.
    RavloHttpSupport::SetToken(RavloHttpSupport::Token() + "forged");
    EXPECT_TRUE(Finish(user.GetMoneyAsync()).isSuccess);
    EXPECT_EQ(logins, 1);

    // After 25 hours the token has expired, which forces a second login. The log line appears once
    // in all, so the altered token above did not count as expired.
    clock.Shift(25h);
    EXPECT_TRUE(Finish(user.GetMoneyAsync()).isSuccess);
    EXPECT_EQ(std::pair(logins, Logged("Token Expired")), std::pair(2, 1));
    clock.Shift(-25h);

    EXPECT_TRUE(Finish(RavloHttpSupport::CheckInternetConnection()));
    process.End(SIGKILL);
    EXPECT_FALSE(Finish(RavloHttpSupport::CheckInternetConnection()));
    // A spend waits for it, sent again now and then.
    const auto spend = user.UseMoneyAsync(1);
    // Two mentions in the log show that the spend was tried again, while its task stays open and
    // the balance stays at 10.
    WaitUntil([&] { return Logged("/api/v1/user/money") >= 2; });
    EXPECT_FALSE(spend.IsDone());
    EXPECT_EQ(user.Money(), 10);
    EXPECT_THAT(TakeErrors(), Each(EndsWith("/api/v1/user/money")));
}

TEST_F(Socket, TheLoginIsSentAsAgreedAndRubbishDoesNotLogIn) {
    // These are 117 bytes, the length expected in the header below. A field added or renamed
    // changes both.
    constexpr std::string_view Body = R"({"adsId":"ads-1","gamePackageId":"com.ravlo.test","deviceId":"device-1",)"
                                      R"("platform":0,"version":"1.0.0","adMode":true})";
    RawServer server;
    ConnectTo(server.address);
    const auto answeredWith = [&](std::string_view bytes) {
        const auto login = RavloSupport::LoginAsync();
        // The body's only closing brace is its last byte, so a text ending in one means that the
        // whole request is in.
        WaitUntil([&] { return server.Received().ends_with("}"); });
        EXPECT_THAT(server.Received(), AllOf(StartsWith("POST /api/v1/user/login HTTP/1.1\r\n"),
                                             ContainsRegex("\r\nAuthorization: Bearer ?\r\n"),
                                             HasSubstr("\r\nContent-Type: application/json\r\n"),
                                             EndsWith(fmt::format("\r\nContent-Length: 117\r\n\r\n{}", Body))));
        server.AnswerAndHangUp(bytes);
        return Finish(login);
    };

    // An immediate hang-up, bytes that are not HTTP, and a body that promises 99 bytes but brings
    // one: each ends the login with a failed result.
    for (const char* rubbish : {"", "\x01\x02 no HTTP at all", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{"})
        EXPECT_FALSE(answeredWith(rubbish).isSuccess) << rubbish;
    // This one is valid HTTP, ended by the hang-up, but its body is not JSON, and so the login
    // throws instead of giving a failed result.
    EXPECT_THROWS_SAYING(answeredWith("HTTP/1.1 200 OK\r\n\r\n<html>"), "The back-end's answer");
    EXPECT_FALSE(RavloSupport::IsLoggeds());
    EXPECT_THAT(TakeErrors(), Each(StartsWith("Error: ")));
}

TEST_F(Socket, ASilentServerTimesOut) {
    // Received is never called, yet the system completes the connection from the listen queue. The
    // client can connect and send, and then waits for an answer that never comes.
    const RawServer server;
    ConnectTo(server.address);
    EXPECT_EQ(Finish(RavloHttpSupport::SendRequest("/api/v1/user/info", "GET", "", 1)).error, "Request timeout");
    EXPECT_THAT(TakeErrors(), ElementsAre("Error: Request timeout"));
}

} // namespace
} // namespace Ravlo
