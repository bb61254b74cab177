#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "RavloSDK/Modules/AdCooldownHelper.h"
#include "RavloSDK/Modules/AnswerMembers.h"
#include "RavloSDK/Modules/CacheRavloUserSyncServer.h"
#include "RavloSDK/Modules/GameConfigName.h"
#include "RavloSDK/Modules/NetworkKeys.h"
#include "RavloSDK/Modules/RavloResultRequest.h"
#include "RavloSDK/Modules/SyncedValue.h"
#include "RavloSDK/Networld/WebRequest.h"

namespace Ravlo {

/// The player's account on the back-end. Progress is changed here and uploaded later; money is changed only through the
/// back-end. Reading a value decrypts it, so it is not for each frame.
class RavloUser final : public Tracked {
public:
    /// An online account, from the back-end's user object.
    explicit RavloUser(const JsonNode& data);
    /// The offline account, from the local store.
    RavloUser();

    /// How many uploads the back-end has taken and how many answers have changed the balance, so far.
    struct Settled {
        int uploads = 0;
        int moneyChanges = 0;
    };
    Settled SettledSoFar() const { return settled; }

    /// Replaces the values, whatever the game has set since the last upload. An answer to a request sent at `sentAt`
    /// may be older than an upload or a balance that came back since, and those it leaves as they are. An error is
    /// logged and ends the load where it is, which gives false.
    bool LoadUser(const JsonNode& data, std::optional<Settled> sentAt = std::nullopt);
    void LoadDataLocal();

    const std::string& Id() const { return _id; }
    int Coin() const { return _coin.Value(); }
    int Exp() const { return _exp.Value(); }
    int LevelMapCurrent() const { return _levelMapCurrent.Value(); }
    int HighRecord() const { return _highRecord.Value(); }
    /// The game's own save text.
    std::string GameData() const { return _gameData.Value(); }
    std::string GetData() const { return GameData(); }
    int Money() const;
    /// As of the last load.
    int Win() const { return _win; }
    int Lose() const { return _lose; }
    const std::vector<std::string>& FirstIAP() const { return _firstIAP; }
    bool BuyNoAds() const;
    bool HasGotFistRewardAd() const;
    /// Whether the first-reward offer is switched on.
    bool FirstRewardAdStatus() const { return adMob && adMob->firstRewardAdStatus; }

    /// A value of the back-end's game configuration. The default of T when it is absent, or after a logged error.
    template <class T>
    T GetConfig(std::string_view key) const {
        T value{};
        Guarded([&] { value = MemberOf<T>(GameConfig(), key); });
        return value;
    }

    template <class T>
    T ParseGameConfigToObject() const {
        T record{};
        Guarded([&] { record = ValueOf<T>(GameConfig()); });
        return record;
    }

    // Each setter writes the local store, sees to an upload within a minute, and raises the value's event.
    void SetCoin(int coin);
    void SetExp(int exp);
    void SetLevelMapCurrent(int levelMapCurrent);
    void SetHighRecord(int highRecord);
    void SetGameData(const std::string& gameData);

    // These go through the setters, and are done on return.
    Task<RavloResultRequest> AddCoinAsync(int coin);
    Task<RavloResultRequest> AddExpAsync(int exp);
    Task<RavloResultRequest> SetHighRecordAsync(int highRecord);
    /// Adds to the position.
    Task<RavloResultRequest> SetLevelMapCurrentAsync(int levelMapCurrent);
    Task<RavloResultRequest> SaveDataAsync(std::string data);

    /// Uploads the progress now, or answers "UPDATE_DUPLICATE" when it is that of the last upload. One upload is under
    /// way at a time, and a later one waits for it, then sends what is newest then. It never throws.
    Task<RavloResultRequest> SaveAllAsync();

    /// The balance changes once the back-end has agreed. Neither throws.
    Task<RavloResultRequest> UseMoneyAsync(int money);
    Task<RavloResultRequest> AddMoneyAsync(int money);
    /// Reloads the balance.
    Task<RavloResultRequest> GetMoneyAsync();

    Task<RavloResultRequest> SetWinLoseAsync(bool isWin);

    /// Gives up the money and all progress but the best score.
    Task<> ResetData();

    static std::string ConvertToBase64(std::string_view text);
    /// The empty text when it is not Base64.
    static std::string ConvertFromBase64(std::string_view text);

    std::string ToString() const;

    std::string gamePackageId;
    int gameId = 0;
    std::string deviceId;
    std::string adsId;
    Platform platform = Platform::Android;
    std::optional<JsonNode> gameConfig;
    bool locked = false;

    std::optional<TapJoyKey> tapJoy;
    std::optional<FyberKey> fyber;
    std::optional<IronSourceKey> ironSource;
    std::optional<AdsMobKey> adMob;
    AdCooldownHelper adCooldownHelper;

    // A load raises none of these, but onReLoadUser.
    Signal<int> onChangeCoin;
    Signal<int> onChangeMoney;
    Signal<int> onChangeExp;
    Signal<int> onChangeLevelMapCurrent;
    Signal<int> onChangeHighRecord;
    Signal<const std::string&> onChangeGameData;
    Signal<> onReLoadUser;

private:
    const JsonNode& GameConfig() const;
    void ReadUserObject(const JsonNode& data, Settled sentAt);
    void StoreBalanceAndFlags() const;

    template <class T, class Event>
    void Change(SyncedValue<T>& synced, const T& value, const Event& onChange);
    Task<> AutoSave();
    void OnUploaded(const UploadValues& values);

    static Task<WebRequest> AddCurrency(std::string currency, int amount, std::string spendId);
    Task<RavloResultRequest> ChangeMoney(int amount);
    void SetMoney(int money);

    const bool isLocalData;
    std::string _id;
    SyncedValue<int> _coin{"Coin"};
    SyncedValue<int> _exp{"Exp"};
    SyncedValue<int> _levelMapCurrent{"LevelMapCurrent"};
    SyncedValue<int> _highRecord{"HighRecord"};
    SyncedValue<std::string> _gameData{"GameData"};
    AntiCheat<int> _money;
    AntiCheat<bool> _buyNoAds;
    AntiCheat<bool> _hasGotFirstRewardAd;
    int _win = 0;
    int _lose = 0;
    std::vector<std::string> _firstIAP;

    bool isRunAutoSave = false;
    bool isUploading = false;
    CacheRavloUserSyncServer CacheDataSyncServer;
    Settled settled;
    /// The back-end says that it acts on a money change's id once.
    bool keepsSpends = false;
};

} // namespace Ravlo
