/*
 * Stores accounts, ad views, orders, cooldowns, offers, spends and event counts in one SQLite
 * file. Opening it restricts its mode, creates missing tables and adds later columns to older
 * ones. Records travel through Columns, which lists a record's fields as references in table
 * order: Read fills them from a row, and Write binds them to a statement, with ToColumn and
 * FromColumn converting each value. A write outside Transact takes effect by itself, so steps that
 * belong together must run inside it.
 */
#include "Backend/Storage/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <type_traits>

namespace Backend {

namespace {

// How long SQLite keeps trying while another connection holds a lock, before the statement fails
// as busy.
constexpr int BusyTimeoutMs = 2000;

// The server's copy of the progress wins over the device's, so an answered save must already be on the disk.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;

    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, gamePackageId TEXT, deviceId TEXT, adsId TEXT, platform INT,
        coin INT, money INT CHECK (money >= 0), exp INT, levelMapCurrent INT, highRecord INT, gameData TEXT,
        buyNoAds INT, firstRewardAd INT, win INT, lose INT, nextPosition INT, nextCooldown TEXT,
        createdAt INT, lastLogin INT, collectedView TEXT NOT NULL DEFAULT '') STRICT;
    CREATE TABLE IF NOT EXISTS views (
        id TEXT PRIMARY KEY, accountId TEXT, position INT, cooldown TEXT, state INT, amount INT) STRICT;
    CREATE TABLE IF NOT EXISTS orders (
        id TEXT PRIMARY KEY, accountId TEXT, productId TEXT, completed INT) STRICT;
    CREATE TABLE IF NOT EXISTS cooldowns (
        accountId TEXT, type TEXT, startedAt INT, PRIMARY KEY (accountId, type)) STRICT;
    CREATE TABLE IF NOT EXISTS offers (
        accountId TEXT, network TEXT, offerId TEXT, reportId TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (accountId, network, offerId)) STRICT;
    CREATE TABLE IF NOT EXISTS spends (
        accountId TEXT, spendId TEXT, balance INT, PRIMARY KEY (accountId, spendId)) STRICT;
    CREATE TABLE IF NOT EXISTS tallies (
        accountId TEXT, event TEXT, subject TEXT, count INT, PRIMARY KEY (accountId, event, subject)) STRICT;
)";

/// The columns that an earlier version's database lacks, with what they hold in its rows.
constexpr struct {
    const char* table;
    const char* column;
    // All that follows the column's name in ALTER TABLE. A NOT NULL column needs a default here,
    // as SQLite otherwise refuses to add it.
    const char* definition;
} LaterColumns[] = {{"accounts", "collectedView", "TEXT NOT NULL DEFAULT ''"},
                    {"offers", "reportId", "TEXT NOT NULL DEFAULT ''"}};

// Each record's fields, in the order of its table's columns.

auto Columns(Account& account) {
    // SELECT * and the VALUES lists go by position alone, so this order must be that of the table.
    // ALTER TABLE puts a new column last, so collectedView closes both lists, and a further field
    // belongs after it.
    Progress& progress = account.progress;
    return std::tie(account.id, account.gamePackageId, account.deviceId, account.adsId, account.platform, progress.coin,
                    progress.money, progress.exp, progress.levelMapCurrent, progress.highRecord, progress.gameData,
                    progress.buyNoAds, progress.firstRewardAd, account.win, account.lose, account.nextView.position,
                    account.nextView.cooldown, account.createdAt, account.lastLogin, account.collectedView);
}

auto Columns(View& view) {
    return std::tie(view.id, view.accountId, view.placement.position, view.placement.cooldown, view.state, view.amount);
}

auto Columns(Order& order) {
    return std::tie(order.id, order.accountId, order.productId, order.completed);
}

auto Columns(Time& time) {
    return std::tie(time);
}

// Text stays text, a time becomes whole milliseconds since the epoch, rounded down, and the rest
// (numbers, flags, enums) becomes an int. A string literal would not compile in that last branch,
// so text must come as std::string.
template <typename Value>
auto ToColumn(const Value& value) {
    if constexpr (std::is_same_v<Value, std::string>)
        return value;
    else if constexpr (std::is_same_v<Value, Time>)
        return std::int64_t{floor<std::chrono::milliseconds>(value.time_since_epoch()).count()};
    else
        return static_cast<int>(value);
}

// Undoes ToColumn. Enums come back by number, so reordering the enumerators of AdPosition or
// View::State would change the meaning of rows already stored.
template <typename Value>
void FromColumn(const SQLite::Column& column, Value& value) {
    if constexpr (std::is_same_v<Value, std::string>)
        value = column.getString();
    else if constexpr (std::is_same_v<Value, Time>)
        value = Time(std::chrono::milliseconds(column.getInt64()));
    else
        value = static_cast<Value>(column.getInt());
}

/// Gives the number of rows changed.
int Execute(const SQLite::Database& connection, const char* sql, const auto&... parameters) {
    SQLite::Statement statement(connection, sql);
    SQLite::bind(statement, ToColumn(parameters)...);
    return statement.exec();
}

/// The first row of the result.
template <typename Record>
std::optional<Record> Read(const SQLite::Database& connection, const char* sql, const auto&... parameters) {
    SQLite::Statement query(connection, sql);
    SQLite::bind(query, ToColumn(parameters)...);
    if (!query.executeStep()) return std::nullopt;

    Record record;
    int column = 0;
    // The comma fold runs from left to right, so column counts 0, 1, 2 in step with the fields
    // that Columns lists.
    std::apply([&](auto&... fields) { (FromColumn(query.getColumn(column++), fields), ...); }, Columns(record));
    return record;
}

// The record is copied because Columns needs a changeable object, while the Save methods hold a
// const one.
void Write(const SQLite::Database& connection, const char* sql, auto record) {
    std::apply([&](const auto&... fields) { Execute(connection, sql, fields...); }, Columns(record));
}

bool HasColumn(const SQLite::Database& connection, const char* table, const char* column) {
    SQLite::Statement query(connection, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    SQLite::bind(query, table, column);
    return query.executeStep();
}

/// The file holds what logs a player in, so only its owner may read it. SQLite would create it for all to read, and it
/// gives the -wal, -shm and -journal beside it the file's mode. So the file is created here, and an older one and its
/// companions lose what others could do.
std::string PrivateFile(const std::filesystem::path& file) {
    if (file.empty()) return ":memory:";
    // An absolute path also keeps a file that is really named :memory: from being taken for the
    // in-memory database.
    const std::string path = absolute(file);
    // Only a new file is opened: closing a descriptor would let go the locks of a connection of this process to it.
    if (const int created = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        created >= 0)
        close(created);
    // The first suffix stands for the database itself. Companions come and go, so a missing one is
    // no error; any other failure ends the opening before SQLite touches the file.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (chmod((path + suffix).c_str(), S_IRUSR | S_IWUSR) != 0 && errno != ENOENT)
            throw std::system_error(errno, std::generic_category(), "Cannot keep from other users " + path + suffix);
    return path;
}

} // namespace

Database::Database(const std::filesystem::path& file) try
    : connection(std::make_unique<SQLite::Database>(PrivateFile(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                    BusyTimeoutMs)) {
    connection->exec(Schema);
    for (const auto& [table, column, definition] : LaterColumns)
        if (!HasColumn(*connection, table, column))
            connection->exec(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", table, column, definition));
} catch (const SQLite::Exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the whole
// type to delete it.
Database::~Database() = default;

void Database::Transact(const std::function<bool()>& work) {
    // A second copy of the game may have the same file open, so the right to write is taken before anything is read.
    SQLite::Transaction transaction(*connection, SQLite::TransactionBehavior::IMMEDIATE);
    // Without the commit, whether work returned false or threw, the transaction's destructor rolls
    // back. Calls cannot be nested, as SQLite refuses to begin a transaction inside another.
    if (work()) transaction.commit();
}

std::optional<Account> Database::FindAccount(const std::string& id) const {
    return Read<Account>(*connection, "SELECT * FROM accounts WHERE id = ?", id);
}

std::optional<Account> Database::FindAccountByAdsId(const std::string& adsId, const std::string& gamePackageId) const {
    // Read takes the first row only, so the order decides which account wins: the earliest
    // created, and of two from the same millisecond the one with the smaller id.
    return Read<Account>(*connection,
                         "SELECT * FROM accounts WHERE adsId = ? AND ? IN ('', gamePackageId) ORDER BY createdAt, id",
                         adsId, gamePackageId);
}

// Overwrites the whole row of this id, so it takes a complete account, not just what changed.
// Negative money breaks the table's CHECK: the save throws, and if the exception leaves Transact,
// the other changes are undone too.
void Database::Save(const Account& account) {
    Write(*connection, "REPLACE INTO accounts VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          account);
}

std::optional<View> Database::FindView(const std::string& id) const {
    return Read<View>(*connection, "SELECT * FROM views WHERE id = ?", id);
}

std::optional<View> Database::OldestUnpaidView(const std::string& accountId) const {
    // REPLACE gives a row a new rowid, so the order is that of each view's latest save. A view
    // saved as Paid or Received drops out of this search.
    return Read<View>(*connection, "SELECT * FROM views WHERE accountId = ? AND state = ? ORDER BY rowid", accountId,
                      View::State::Reported);
}

void Database::Save(const View& view) {
    Write(*connection, "REPLACE INTO views VALUES (?, ?, ?, ?, ?, ?)", view);
}

std::optional<Order> Database::FindOrder(const std::string& id) const {
    return Read<Order>(*connection, "SELECT * FROM orders WHERE id = ?", id);
}

std::vector<std::string> Database::ProductsBought(const std::string& accountId) const {
    SQLite::Statement query(*connection,
                            "SELECT DISTINCT productId FROM orders WHERE accountId = ? ORDER BY productId");
    query.bind(1, accountId);
    std::vector<std::string> products;
    while (query.executeStep()) products.push_back(query.getColumn(0).getString());
    return products;
}

void Database::Save(const Order& order) {
    Write(*connection, "REPLACE INTO orders VALUES (?, ?, ?, ?)", order);
}

std::optional<Time> Database::CooldownStart(const std::string& accountId, const std::string& type) const {
    return Read<Time>(*connection, "SELECT startedAt FROM cooldowns WHERE accountId = ? AND type = ?", accountId, type);
}

void Database::StartCooldown(const std::string& accountId, const std::string& type, Time now) {
    Execute(*connection, "REPLACE INTO cooldowns VALUES (?, ?, ?)", accountId, type, now);
}

bool Database::AddOffer(const std::string& accountId, const std::string& network, const std::string& offerId,
                        const std::string& reportId) {
    // The key is account, network and offer. A second report of the same offer changes no row, so
    // 0 > 0 gives false, and the first report's id stays.
    return Execute(*connection, "INSERT OR IGNORE INTO offers VALUES (?, ?, ?, ?)", accountId, network, offerId,
                   reportId) > 0;
}

std::string Database::OfferReport(const std::string& accountId, const std::string& network,
                                  const std::string& offerId) const {
    SQLite::Statement query(*connection,
                            "SELECT reportId FROM offers WHERE accountId = ? AND network = ? AND offerId = ?");
    SQLite::bind(query, accountId, network, offerId);
    return query.executeStep() ? query.getColumn(0).getString() : "";
}

std::optional<int> Database::SpendBalance(const std::string& accountId, const std::string& spendId) const {
    SQLite::Statement query(*connection, "SELECT balance FROM spends WHERE accountId = ? AND spendId = ?");
    SQLite::bind(query, accountId, spendId);
    // A balance of 0 still means that the spend was made; only a missing row gives nullopt.
    return query.executeStep() ? std::optional(query.getColumn(0).getInt()) : std::nullopt;
}

// A plain INSERT, so a repeated spend id throws instead of overwriting the balance. SpendBalance
// tells beforehand whether the id is taken.
void Database::AddSpend(const std::string& accountId, const std::string& spendId, int balance) {
    Execute(*connection, "INSERT INTO spends VALUES (?, ?, ?)", accountId, spendId, balance);
}

void Database::Tally(const std::string& accountId, const std::string& event, const std::string& subject) {
    // The first event inserts 1; the second meets the existing key and raises the count to 2, with
    // no read beforehand.
    Execute(*connection, "INSERT INTO tallies VALUES (?, ?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
            accountId, event, subject);
}

} // namespace Backend
