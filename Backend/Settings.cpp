/*
 * Builds the settings by laying a JSON merge patch over the built-in defaults. The patch is first
 * checked against the defaults, then merged, and the typed members are read from the result, so
 * defaults and overrides go through the same reading. What every client gets alike is turned into
 * JSON text once, as publicMembers. Load does all this for a file and puts the file's name before
 * the error text.
 */
#include "Backend/Settings.h"

#include "Backend/Protocol/Fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace Backend {

namespace {

constexpr std::string_view Defaults =
#include "Defaults.json.inc"
    ;

/// Catches the misspelt name or mistyped value that would otherwise be ignored, or be passed on to every client.
void CheckAgainst(const Json& defaults, const Json& overrides, const std::string& prefix = "") {
    for (const auto& [name, value] : overrides.items()) {
        const std::string path = prefix + name;
        if (!defaults.contains(name)) throw FieldError(path, "is not a setting");

        const Json& usual = defaults[name];
        // A null in a merge patch removes the member, so it has no type to check; a null default
        // gives none to compare with.
        if (value.is_null() || usual.is_null()) continue;
        // Numbers are tested apart because the JSON library parses 5 and -5 as different types.
        // Where the default is a number, 90 passes, but 90.5 and even 90.0 throw.
        if (usual.is_number() ? !value.is_number_integer() : value.type() != usual.type())
            throw FieldError(path,
                             fmt::format("must be of type {}", usual.is_number() ? "integer" : usual.type_name()));
        // Names inside the top-level gameConfig are free, so the check stops there. Arrays are not
        // looked into either, and the merge takes them whole: a patch with one shop item replaces
        // the entire list.
        if (value.is_object() && path != "gameConfig") CheckAgainst(usual, value, path + ".");
    }
}

Progress ReadProgress(const Fields& fields) {
    return {.coin = fields.Count("coin"),
            .money = fields.Count("money"),
            .exp = fields.Count("exp"),
            .levelMapCurrent = fields.Count("levelMapCurrent"),
            .highRecord = fields.Count("highRecord"),
            .gameData = fields.Base64("gameData"),
            .buyNoAds = fields.Flag("buyNoAds"),
            .firstRewardAd = fields.Flag("firstRewardAd")};
}

// An item may leave out coin, gem and noAds, which then count as 0, 0 and false.
ShopItem ReadShopItem(const Fields& fields) {
    return {.packageId = fields.Name("packageId"),
            .name = fields.Text("name"),
            .price = fields.Number("price"),
            .currency = fields.Name("currency"),
            .coin = fields.Has("coin") ? fields.Count("coin") : 0,
            .gem = fields.Has("gem") ? fields.Count("gem") : 0,
            .noAds = fields.Has("noAds") && fields.Flag("noAds")};
}

} // namespace

Settings::Settings(std::string_view overrides) {
    Json all = Json::parse(Defaults);
    const Json patch = Json::parse(overrides);
    // A patch that is no object, such as 5, would replace all the defaults in merge_patch.
    if (!patch.is_object()) throw FieldError("the settings", "must be an object");
    CheckAgainst(all, patch);
    all.merge_patch(patch);

    const Fields fields(all);
    tokenLifetime = std::chrono::seconds(fields.Count("tokenLifetime"));
    requestDeadline = std::chrono::seconds(fields.Int("requestDeadline", 1));
    sharedKey = fields.Text("sharedKey");
    shopReward = fields.Object("rewards").Count("shop");
    interstitialReward = fields.Object("rewards").Count("interstitial");
    newAccount = ReadProgress(fields.Object("newAccount"));
    for (const Fields& item : fields.Objects("shop")) shop.push_back(ReadShopItem(item));
    for (const auto& [type, length] : all["cooldowns"].items())
        cooldowns[type] = std::chrono::seconds(fields.Object("cooldowns").Count(type));

    Json members = {{"gameId", fields.Int("gameId")}, {"gameConfig", all["gameConfig"]}};
    // The SDK's popups promise the amounts that they find here.
    members["gameConfig"].emplace("rate", shopReward);
    members["gameConfig"].emplace("rateRewardedInterstitial", interstitialReward);
    // A network set to null is left out of what clients get; the others become top-level members
    // beside gameId.
    for (const auto& [network, keys] : all["networks"].items())
        if (!keys.is_null()) members[network] = keys;
    publicMembers = members.dump();
}

Settings Settings::Load(const std::filesystem::path& file) try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    return Settings(std::string(std::istreambuf_iterator<char>(stream), {}));
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

} // namespace Backend
