#include "Engine/Net/Curl/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

/// So that a fast download cannot hold up the frame.
constexpr int MaxRoundsPerPoll = 32;

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

long Milliseconds(double seconds) {
    return std::lround(std::ceil(seconds * 1000));
}

bool IsToken(std::string_view text) {
    const auto belongs = [](char c) { return c > ' ' && c < 127 && !std::strchr("\"(),/:;<=>?@[\\]{}", c); };
    return !text.empty() && std::ranges::all_of(text, belongs);
}

bool IsOneLine(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

/// Curl sends these texts as they stand, so a line break in one would begin a header of its own.
bool IsWellFormed(const HttpRequest& request) {
    const auto isSound = [](const auto& header) { return IsToken(header.first) && IsOneLine(header.second); };
    return IsToken(request.method) && IsOneLine(request.url) && std::ranges::all_of(request.headers, isSound);
}

/// Curl's option replaces the environment's list, so that list is repeated here.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string others = listed ? listed : "";
    return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

} // namespace

/// The transfers under way and the connections that they share.
class CurlTransport::Multi {
public:
    Multi() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) handle.reset(curl_multi_init());
        if (!handle) throw std::runtime_error("The HTTP client cannot be started");
    }

    void Add(CURL* easy) { curl_multi_add_handle(handle.get(), easy); }

    void Remove(CURL* easy) {
        curl_multi_remove_handle(handle.get(), easy);
        outcomes.erase(easy);
    }

    /// True when a socket is ready.
    bool Wait(double seconds) {
        int ready = 0;
        curl_multi_wait(handle.get(), nullptr, 0, static_cast<int>(Milliseconds(seconds)), &ready);
        return ready > 0;
    }

    /// Curl takes one step a call, such as connecting or sending. At one call a frame these would add up.
    void Advance() {
        int count = 0;
        for (int round = 0; round < MaxRoundsPerPoll; ++round) {
            curl_multi_perform(handle.get(), &count);
            if (count == 0 || !HasWork()) break;
        }
        while (const CURLMsg* message = curl_multi_info_read(handle.get(), &count))
            if (message->msg == CURLMSG_DONE) outcomes[message->easy_handle] = message->data.result;
    }

    std::optional<CURLcode> OutcomeOf(CURL* easy) const {
        const auto found = outcomes.find(easy);
        return found == outcomes.end() ? std::nullopt : std::optional(found->second);
    }

private:
    bool HasWork() {
        long untilDue = -1;
        curl_multi_timeout(handle.get(), &untilDue);
        return untilDue == 0 || Wait(0);
    }

    Owned<CURLM, curl_multi_cleanup> handle;
    std::map<CURL*, CURLcode> outcomes;
};

class CurlTransport::Transfer final : public HttpTransfer {
public:
    Transfer(Multi& multi, HttpRequest sent) : multi(multi), request(std::move(sent)) {
        if (!IsWellFormed(request)) return;
        easy.reset(curl_easy_init());
        SetRules();
        SetMethodAndBody();
        SetHeaders();
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &body);
        multi.Add(easy.get());
        // The server can then work while the frame does.
        multi.Advance();
    }

    ~Transfer() override {
        if (easy) multi.Remove(easy.get());
    }

    std::optional<HttpResponse> Poll() override {
        if (!easy) return HttpResponse::ConnectionError("The request's method, address or headers are malformed");
        multi.Advance();
        const auto code = multi.OutcomeOf(easy.get());
        if (!code) return std::nullopt;

        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK) return HttpResponse::Answer(status, std::move(body));
        if (code == CURLE_OPERATION_TIMEDOUT) return HttpResponse::Timeout();
        if (code != CURLE_WRITE_ERROR) return HttpResponse::ConnectionError(curl_easy_strerror(*code));
        return HttpResponse{HttpResult::DataProcessingError, static_cast<int>(status), {}, "The answer is too long"};
    }

private:
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        if (body.size() + count > MaxBodySize) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void SetRules() {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_UNRESTRICTED_AUTH, 0L);
        Set(CURLOPT_MAXREDIRS, std::max<long>(request.redirectLimit, 0));
        Set(CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout));
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        // Giving a request up must not wait for a name server that does not answer.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    void SetMethodAndBody() {
        if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
        if (request.method == "GET" && request.body.empty()) return;
        // curl sends a request again by itself when a connection that it kept dies before the answer, which the
        // server may have acted on, as on a spend. It does not on a connection of the request's own.
        Set(CURLOPT_FRESH_CONNECT, 1L);
        Set(CURLOPT_POSTFIELDS, request.body.data());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        if (request.method == "POST") return;
        // To curl this is a POST by another name, which a redirect would send on without its body.
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});
    }

    void SetHeaders() {
        // To curl "Name:" takes one of its own headers away, and "Name;" is an empty one.
        headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : request.headers)
            curl_slist_append(headers.get(), (value.empty() ? name + ";" : name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    Multi& multi;
    HttpRequest request;
    std::string body;
    Owned<curl_slist, curl_slist_free_all> headers;
    /// Null when the request was refused.
    Owned<CURL, curl_easy_cleanup> easy;
};

CurlTransport::CurlTransport() : multi(std::make_unique<Multi>()) {}

CurlTransport::~CurlTransport() = default;

std::unique_ptr<HttpTransfer> CurlTransport::Begin(HttpRequest request) {
    return std::make_unique<Transfer>(*multi, std::move(request));
}

void CurlTransport::WaitForActivity(double seconds) {
    multi->Wait(seconds);
}

} // namespace Engine
