#pragma once

#include "Backend/Message.h"
#include "Backend/Protocol/Tokens.h"
#include "Backend/Settings.h"
#include "Backend/Storage/Database.h"

namespace Backend {

/// Takes a request to its endpoint: finds the route, checks the caller, and makes the work one transaction.
/// It serves one thread at a time.
class Router {
public:
    enum class Changes { Keep, Discard };

    Router(const std::filesystem::path& dataFolder, Settings settings);

    Response Answer(const Request& request, Time now, Changes changes = Changes::Keep);

    const std::string& SharedKey() const { return settings.sharedKey; }
    std::chrono::seconds RequestDeadline() const { return settings.requestDeadline; }

private:
    Response Dispatch(const Request& request, Time now);
    std::optional<Account> Bearer(const Request& request, Time now) const;
    bool IsSignedByPartner(const Request& request) const;

    Settings settings;
    Tokens tokens;
    Database database;
};

} // namespace Backend
