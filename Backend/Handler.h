#pragma once

#include "Backend/Clock.h"
#include "Backend/Fault.h"
#include "Backend/Message.h"
#include "Backend/Settings.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Backend {

class Router;

/// The whole back-end, without a socket. Any thread may call it.
class Handler {
public:
    /// Keeps its database and keys in `dataFolder`, which it creates, or only in memory if that is empty. Throws, with
    /// the file's name, if it cannot. The clock is read once per request, on the thread that makes it.
    explicit Handler(const std::filesystem::path& dataFolder, Settings settings = Settings(),
                     Clock clock = std::chrono::system_clock::now);
    ~Handler();

    /// Whatever is wrong with the request or the disk, the outcome is an answer and not an exception.
    Response Handle(const Request& request);

    /// The key that the ad network, the offerwalls and the store sign with: the settings', or else a generated one.
    const std::string& SharedKey() const;

    /// How long a server's client has to send a request and take its answer.
    std::chrono::seconds RequestDeadline() const;

    /// A request is struck by the oldest fault that matches it and is not used up.
    void Inject(Fault fault);
    void ClearFaults();

private:
    std::optional<Fault> TakeFault(const Request& request);

    std::mutex mutex;
    Clock clock;
    std::unique_ptr<Router> router;
    std::vector<Fault> faults;
};

} // namespace Backend
