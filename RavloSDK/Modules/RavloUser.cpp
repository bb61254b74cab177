#include "RavloSDK/Modules/RavloUser.h"

#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Saturating.h"
#include "Engine/Crypto/Base64.h"
#include "Engine/Crypto/Guid.h"
#include "Engine/Tasks/Wait.h"
#include "RavloSDK/Modules/AnswerMembers.h"
#include "RavloSDK/Modules/RavloConstants.h"
#include "RavloSDK/Modules/ServerAnswer.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"

#include <utility>

namespace Ravlo {
namespace {

namespace Paths = RavloConstants::Http;

constexpr double AutoSaveDelay = 60;
constexpr std::string_view NegativeMoney = "money không thể truyền số âm";
/// The wait before a money change whose outcome is unknown is sent again, doubled each time up to the last, in real
/// seconds: the disconnect pause stops game time.
constexpr double FirstResend = 1;
constexpr double LastResend = 60;

constexpr std::string_view MoneyKey = "Money";
constexpr std::string_view BuyNoAdKey = "BuyNoAd";
constexpr std::string_view FirstRewardAdKey = "FirstRewardAd";

constexpr std::pair<std::string_view, const char*> CurrencyPaths[] = {
    {"coin", Paths::Coin},
    {"money", Paths::Money},
    {"exp", Paths::Exp},
    {"levelMapCurrent", Paths::LevelMapCurrent},
    {"highRecord", Paths::HighRecord},
};

bool StoredFlag(std::string_view key) {
    return DataSave::GetInt(key) == 1;
}

template <class T>
void ReadIfPresent(T& field, const JsonNode& object, std::string_view name) {
    if (const auto member = object.Find(name)) field = ValueOf<T>(*member);
}

template <class Record>
std::string TextOf(const std::optional<Record>& record) {
    return record ? record->ToString() : "";
}

/// Logs an error, and gives a failed result without code or message.
RavloResultRequest Refuse(std::string_view error) {
    Log::Error("{}", error);
    return {};
}

/// Logs an error, and gives a failed result that repeats it.
RavloResultRequest Fail(std::string_view error) {
    Refuse(error);
    return RavloResultRequest::CreateResultFail(std::string(error));
}

/// Makes a result of a local change, which fails only when a handler of its event throws.
template <class Change>
RavloResultRequest Attempt(Change change, RavloResultRequest (*onError)(std::string_view)) {
    try {
        change();
        return RavloResultRequest::CreateResultSuccess();
    } catch (const std::exception& error) {
        return onError(error.what());
    }
}

/// Lowers a flag when it goes, also in a task that is cancelled.
struct Lowering {
    bool& flag;
    ~Lowering() { flag = false; }
};

Task<RavloResultRequest> Upload(UploadValues values) {
    JsonObject body;
    body.Add("coin", values.Coin)
        .Add("exp", values.Exp)
        .Add("levelMapCurrent", values.LevelMapCurrent)
        .Add("highRecord", values.HighRecord)
        .Add("gameData", values.GameData);
    try {
        co_return (co_await CallServer("PUT", Paths::User, body.Text())).result;
    } catch (const std::exception& error) {
        co_return Fail(error.what());
    }
}

/// An answer in which the back-end says what it did. None when it may have acted unheard: no answer, one that cannot be
/// read, or a failure of its own (the transport's text for an HTTP error gives the status).
std::optional<ServerAnswer> ClearAnswer(const WebRequest& request) {
    if (request.result == HttpResult::ProtocolError && !request.error.starts_with("HTTP status 5"))
        return ServerAnswer{RavloResultRequest::CreateResultFail(request.error)};
    if (request.result != HttpResult::Success) return std::nullopt;
    try {
        return ServerAnswer::Of(request);
    } catch (const ContentError& error) {
        Log::Warning("The money change's answer is unreadable: {}", error.what());
        return std::nullopt;
    }
}

/// The balance that a money change's answer gives, if it gives one that can be read: a late offer or reward may have
/// raised it past what the account knows.
std::optional<int> BalanceIn(const ServerAnswer& answer) {
    const std::optional<JsonNode> data = answer.Data();
    const std::optional<JsonNode> money = data && data->IsObject() ? FindValue(*data, "money") : std::nullopt;
    if (!money || !money->IsInteger()) return std::nullopt;
    try {
        return ValueOf<int>(*money);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

} // namespace

// Loading

RavloUser::RavloUser(const JsonNode& data) : isLocalData(false) {
    if (LoadUser(data)) {
        SaveAllAsync().Forget();
        return;
    }
    // Half an account is not uploaded. What it lacks comes from this device, or the game would start afresh and then
    // save that over the player's progress.
    _gameData.LoadFromStore();
    for (SyncedValue<int>* synced : {&_highRecord, &_levelMapCurrent, &_exp, &_coin})
        if (!synced->IsFromServer()) Guarded([synced] { synced->LoadFromStore(); });
}

RavloUser::RavloUser() : isLocalData(true) {
    LoadDataLocal();
}

bool RavloUser::LoadUser(const JsonNode& data, std::optional<Settled> sentAt) {
    try {
        ReadUserObject(data, sentAt.value_or(settled));
        StoreBalanceAndFlags();
        onReLoadUser();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

void RavloUser::ReadUserObject(const JsonNode& data, Settled sentAt) {
    // An answer older than an upload that the back-end took would put back what that upload replaced, and the next
    // one would send it; one older than a spend would give the diamonds back on the counter.
    const bool isProgressNewer = sentAt.uploads != settled.uploads;
    const bool isBalanceNewer = sentAt.moneyChanges != settled.moneyChanges;
    const auto loadProgress = [&]<class T>(SyncedValue<T>& synced, const T& loaded) {
        if (!isProgressNewer) synced.LoadFromServer(loaded);
    };

    _id = MemberOf<std::string>(data, "id");
    gamePackageId = MemberOf<std::string>(data, "gamePackageId");
    gameId = MemberOf<int>(data, "gameId");
    deviceId = MemberOf<std::string>(data, "deviceId");
    adsId = MemberOf<std::string>(data, "adsId");
    platform = MemberOf<Platform>(data, "platform");
    const auto config = FindValue(data, "gameConfig");
    if (config && !config->IsObject()) config->Fail("expected an object");
    gameConfig = config;
    locked = MemberOf<bool>(data, "locked");
    loadProgress(_coin, MemberOf<int>(data, "coin"));
    const int money = MemberOf<int>(data, "money");
    // Passed over, it may yet be newer than the change since, as a payment since makes it, and a reading sent now
    // tells.
    if (isBalanceNewer)
        GetMoneyAsync().Forget();
    else
        _money = money;
    loadProgress(_exp, MemberOf<int>(data, "exp"));
    loadProgress(_levelMapCurrent, MemberOf<int>(data, "levelMapCurrent"));
    _win = MemberOf<int>(data, "win");
    _lose = MemberOf<int>(data, "lose");
    loadProgress(_highRecord, MemberOf<int>(data, "highRecord"));
    _buyNoAds = MemberOf<bool>(data, "buyNoAds");
    _hasGotFirstRewardAd = MemberOf<bool>(data, "firstRewardAd");
    keepsSpends = MemberOf<bool>(data, "keepsSpends");

    ReadIfPresent(_firstIAP, data, "firstIAP");
    ReadIfPresent(ironSource, data, "ironSource");
    ReadIfPresent(tapJoy, data, "tapJoy");
    ReadIfPresent(fyber, data, "fyber");
    ReadIfPresent(adMob, data, "adMob");

    if (const auto adsCountdown = data.Find("adsCountdown"))
        adCooldownHelper.AssignData(*adsCountdown);
    else
        Log::Error("adsCountdown not found");

    loadProgress(_gameData, ConvertFromBase64(MemberOf<std::string>(data, "gameData")));
}

void RavloUser::LoadDataLocal() {
    const auto progress = {&_highRecord, &_levelMapCurrent, &_exp, &_coin};
    if (!DataSave::IsFileExists()) {
        _gameData.Set(GameData());
        for (SyncedValue<int>* synced : progress) synced->Set(synced->Value());
        DataSave::SetInt(BuyNoAdKey, _buyNoAds.Value());
        DataSave::SetInt(MoneyKey, _money);
        DataSave::SetInt(FirstRewardAdKey, _hasGotFirstRewardAd.Value());
        return;
    }

    _gameData.LoadFromStore();
    for (SyncedValue<int>* synced : progress) synced->LoadFromStore();
    _money = DataSave::GetInt(MoneyKey);
    _buyNoAds = StoredFlag(BuyNoAdKey);
    _hasGotFirstRewardAd = StoredFlag(FirstRewardAdKey);
}

void RavloUser::StoreBalanceAndFlags() const {
    DataSave::SetInt(BuyNoAdKey, _buyNoAds.Value());
    DataSave::SetInt(FirstRewardAdKey, _hasGotFirstRewardAd.Value());
    DataSave::SetInt(MoneyKey, _money);
}

// Reading

int RavloUser::Money() const {
    if (!isLocalData) return _money;
    const int money = DataSave::GetInt(MoneyKey);
    Log::Info("GET MONEY: {}", money);
    return money;
}

bool RavloUser::BuyNoAds() const {
    return isLocalData ? StoredFlag(BuyNoAdKey) : _buyNoAds.Value();
}

bool RavloUser::HasGotFistRewardAd() const {
    return isLocalData ? StoredFlag(FirstRewardAdKey) : _hasGotFirstRewardAd.Value();
}

const JsonNode& RavloUser::GameConfig() const {
    if (!gameConfig) throw std::runtime_error("The account has no game configuration");
    return *gameConfig;
}

std::string RavloUser::ConvertToBase64(std::string_view text) {
    return Base64::Encode(text);
}

std::string RavloUser::ConvertFromBase64(std::string_view text) {
    try {
        return Base64::Decode(text);
    } catch (const Base64Error&) {
        return {};
    }
}

std::string RavloUser::ToString() const {
    return fmt::format("User {{ id = {}, gamePackageId = {}, gameId = {}, deviceId = {}, adsId = {}, platform = {}, "
                       "gameConfig = {}, locked = {}, coin = {}, exp = {}, levelMapCurrent = {}, gameData = {}, "
                       "tapJoy = {}, ironSource = {} }}",
                       _id, gamePackageId, gameId, deviceId, adsId, EnumName(platform),
                       gameConfig ? gameConfig->Text() : "", FlagText(locked), Coin(), Exp(), LevelMapCurrent(),
                       GameData(), TextOf(tapJoy), TextOf(ironSource));
}

// Progress

template <class T, class Event>
void RavloUser::Change(SyncedValue<T>& synced, const T& value, const Event& onChange) {
    synced.Set(value);
    AutoSave().Forget();
    onChange(synced.Value());
}

void RavloUser::SetCoin(int coin) {
    Change(_coin, coin, onChangeCoin);
}

void RavloUser::SetExp(int exp) {
    Change(_exp, exp, onChangeExp);
}

void RavloUser::SetLevelMapCurrent(int levelMapCurrent) {
    Change(_levelMapCurrent, levelMapCurrent, onChangeLevelMapCurrent);
}

void RavloUser::SetHighRecord(int highRecord) {
    Change(_highRecord, highRecord, onChangeHighRecord);
}

void RavloUser::SetGameData(const std::string& gameData) {
    Change(_gameData, gameData, onChangeGameData);
}

Task<RavloResultRequest> RavloUser::AddCoinAsync(int coin) {
    co_return Attempt([&] { SetCoin(SaturatingAdd(Coin(), coin)); }, Fail);
}

Task<RavloResultRequest> RavloUser::AddExpAsync(int exp) {
    co_return Attempt([&] { SetExp(SaturatingAdd(Exp(), exp)); }, Fail);
}

Task<RavloResultRequest> RavloUser::SetHighRecordAsync(int highRecord) {
    co_return Attempt([&] { SetHighRecord(highRecord); }, Refuse);
}

Task<RavloResultRequest> RavloUser::SetLevelMapCurrentAsync(int levelMapCurrent) {
    co_return Attempt([&] { SetLevelMapCurrent(SaturatingAdd(LevelMapCurrent(), levelMapCurrent)); }, Refuse);
}

Task<RavloResultRequest> RavloUser::SaveDataAsync(std::string data) {
    SetGameData(data);
    co_return RavloResultRequest::CreateResultSuccess();
}

Task<> RavloUser::AutoSave() {
    if (std::exchange(isRunAutoSave, true)) co_return;
    co_await RealSeconds(AutoSaveDelay);
    co_await SaveAllAsync();
    isRunAutoSave = false;
}

Task<RavloResultRequest> RavloUser::SaveAllAsync() {
    const auto current = [this] {
        return UploadValues{Coin(), Exp(), HighRecord(), LevelMapCurrent(), ConvertToBase64(GameData())};
    };
    const auto duplicate = [](const UploadValues& values) {
        return RavloResultRequest{
            .isSuccess = true, .code = "UPDATE_DUPLICATE", .coin = values.Coin, .exp = values.Exp};
    };
    if (CacheDataSyncServer.Holds(current())) co_return duplicate(current());
    // A slow upload could reach the back-end after a newer one and undo it, so they go one by one.
    while (isUploading) co_await Until([this] { return !isUploading; });

    const UploadValues values = current();
    if (!CacheDataSyncServer.CheckAndUpdateCache(values)) co_return duplicate(values);
    isUploading = true;
    const Lowering uploaded{isUploading};
    const RavloResultRequest result = co_await Upload(values);
    if (result.isSuccess) {
        ++settled.uploads;
        OnUploaded(values);
    } else {
        CacheDataSyncServer.Forget();
    }
    co_return result;
}

void RavloUser::OnUploaded(const UploadValues& values) {
    _coin.OnUploaded(values.Coin);
    _exp.OnUploaded(values.Exp);
    _highRecord.OnUploaded(values.HighRecord);
    _levelMapCurrent.OnUploaded(values.LevelMapCurrent);
    _gameData.OnUploaded(ConvertFromBase64(values.GameData));
}

Task<RavloResultRequest> RavloUser::SetWinLoseAsync(bool isWin) {
    co_return (co_await CallServer("PUT", Paths::WinLose, JsonObject().Add("result", isWin).Text())).result;
}

Task<> RavloUser::ResetData() {
    co_await UseMoneyAsync(Money());
    SetCoin(0);
    SetExp(0);
    SetLevelMapCurrent(0);
    SetGameData({});
    co_await SaveAllAsync();
}

// Money

Task<RavloResultRequest> RavloUser::UseMoneyAsync(int money) {
    if (money > _money) co_return Refuse("Không đủ money");
    if (money < 0) co_return Refuse(NegativeMoney);
    co_return co_await ChangeMoney(-money);
}

Task<RavloResultRequest> RavloUser::AddMoneyAsync(int money) {
    if (money < 0) co_return Refuse(NegativeMoney);
    co_return co_await ChangeMoney(money);
}

Task<RavloResultRequest> RavloUser::GetMoneyAsync() {
    const ServerAnswer answer = co_await CallServer("GET", Paths::Money);
    if (!answer.result.isSuccess) co_return answer.result;

    const auto balance = answer.Data();
    if (!balance) co_return RavloResultRequest::CreateResultFail("No Data");
    SetMoney(ValueOf<int>(*balance));
    co_return answer.result;
}

Task<WebRequest> RavloUser::AddCurrency(std::string currency, int amount, std::string spendId) {
    for (const auto& [name, path] : CurrencyPaths)
        if (name == currency)
            co_return co_await RavloHttpSupport::SendRequest(
                path, "PUT", JsonObject().Add(name, amount).Add("spendId", spendId).Text(), DefaultTimeout);
    throw std::invalid_argument("There is no currency \"" + currency + '"');
}

Task<RavloResultRequest> RavloUser::ChangeMoney(int amount) {
    // Every sending has the same id. To a back-end that says that it acts on an id once, the change is sent again until
    // it says what it did, so that a failure means that it refused; another would take it twice, and the outcome stays
    // unknown. The task ends with the account.
    const std::string spendId = NewGuid();
    try {
        for (double wait = FirstResend;; wait = std::min(2 * wait, LastResend)) {
            if (const std::optional<ServerAnswer> answer =
                    ClearAnswer(co_await AddCurrency("money", amount, spendId))) {
                if (answer->result.isSuccess) SetMoney(BalanceIn(*answer).value_or(SaturatingAdd(_money, amount)));
                co_return answer->result;
            }
            if (!keepsSpends) co_return RavloResultRequest::CreateResultFail("The money change's outcome is unknown");
            co_await RealSeconds(wait);
        }
    } catch (const std::exception& error) {
        co_return Refuse(error.what());
    }
}

void RavloUser::SetMoney(int money) {
    ++settled.moneyChanges;
    _money = money;
    // That is where an account that began offline reads it.
    if (isLocalData) DataSave::SetInt(MoneyKey, money);
    onChangeMoney(money);
}

} // namespace Ravlo
