#pragma once

#include "Backend/Storage/Records.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace SQLite {
class Database;
}

namespace Backend {

/// Everything that the back-end remembers, and the only place with SQL. It serves one thread at a time.
class Database {
public:
    /// Opens or creates the file. With an empty path, the database lives in memory.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Keeps the changes that `work` makes if it returns true, and none of them if it returns false or throws.
    void Transact(const std::function<bool()>& work);

    std::optional<Account> FindAccount(const std::string& id) const;
    /// Of the accounts with this advertising id, the oldest. An empty package id stands for any.
    std::optional<Account> FindAccountByAdsId(const std::string& adsId, const std::string& gamePackageId) const;
    void Save(const Account& account);

    std::optional<View> FindView(const std::string& id) const;
    std::optional<View> OldestUnpaidView(const std::string& accountId) const;
    void Save(const View& view);

    std::optional<Order> FindOrder(const std::string& id) const;
    /// Each product once.
    std::vector<std::string> ProductsBought(const std::string& accountId) const;
    void Save(const Order& order);

    std::optional<Time> CooldownStart(const std::string& accountId, const std::string& type) const;
    void StartCooldown(const std::string& accountId, const std::string& type, Time now);

    /// Notes that the account has done this offer, as the report with this id said. False if it had done so before.
    bool AddOffer(const std::string& accountId, const std::string& network, const std::string& offerId,
                  const std::string& reportId);
    /// The id of the report that credited the offer; empty if none did, or if it had no id.
    std::string OfferReport(const std::string& accountId, const std::string& network, const std::string& offerId) const;

    /// The balance that the account's spend with this id left, if it has made one.
    std::optional<int> SpendBalance(const std::string& accountId, const std::string& spendId) const;
    void AddSpend(const std::string& accountId, const std::string& spendId, int balance);

    /// Counts one more such event, for whoever looks into the database.
    void Tally(const std::string& accountId, const std::string& event, const std::string& subject);

private:
    std::unique_ptr<SQLite::Database> connection;
};

} // namespace Backend
