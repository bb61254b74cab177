/*
 * Checks the shop: its list of items and the verification of signed purchase receipts. The tests
 * build receipts with the shared key and send them for verification, which credits the account on
 * first sight and recognises the same receipt later. Logging in as a second device shows whose
 * purchase a receipt pays for. The fixture starts every player with no money, so a balance shows
 * just what was bought.
 */
#include "Tests/Backend/Client.h"

namespace Backend {
namespace {

// Made with `openssl dgst -sha256 -hmac secret`.
constexpr const char* NoAdsToken = "o1.3809c502728f56826ff55ea537ddfcb705415f81475c0338bc7eaef19b53d65f";

/// Bought on the device "d1", which the fixture logs in with.
std::string Token(const std::string& productId, const std::string& key = "secret",
                  const std::string& package = "com.example.game", const std::string& deviceId = "d1") {
    // A token is the order id, a dot and a signature over the package, product, order and device,
    // so changing one of these makes another signature. The order id is the same in every token
    // made here.
    return "GPA.1." + Sign(key, "purchase\n" + package + "\n" + productId + "\nGPA.1\n" + deviceId);
}

class Shop : public Client {
protected:
    Shop() {
        Start(R"({"sharedKey": "secret", "newAccount": {"money": 0}, "shop": [
            {"packageId": "gems", "name": "Gems", "price": 0.99, "currency": "EUR", "coin": 3, "gem": 50},
            {"packageId": "no_ads", "name": "No ads", "price": 2, "currency": "EUR", "noAds": true}]})");
        // Start sets up another handler, so the player has to log in to it anew.
        Login();
    }

    Json Verify(const Json& purchaseToken, const std::string& productId,
                const std::string& package = "com.example.game") {
        const Json body = {{"purchaseToken", purchaseToken}, {"productId", productId}, {"packageName", package}};
        return Ask("POST", "/shop/verify", body)["data"]["status"];
    }
};

TEST_F(Shop, ListsItsItemsInOrder) {
    const Json items = Ask("GET", "/shop")["data"]["items"];
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], Json::parse(R"({
        "_id": "gems", "id": "gems", "packageId": "gems", "gamePackageId": "com.example.game", "name": "Gems",
        "platform": "android", "price": {"amount": 0.99, "currency": "EUR"}, "reward": {"coin": 3, "gem": 50},
        "sortOrder": 0, "isActive": true, "createdAt": "2023-11-14T22:13:20Z", "updatedAt": "2023-11-14T22:13:20Z"})"));
    EXPECT_EQ(items[1]["sortOrder"], 1);
}

// The first sight of a receipt pays 50 and answers PENDING. Every later one answers COMPLETED and
// pays nothing, so the balance stays at 50.
TEST_F(Shop, APurchaseIsCreditedAtFirstSightAndIsCompleteEachTimeItComesBack) {
    for (const char* status : {"PENDING", "COMPLETED", "COMPLETED"}) {
        EXPECT_EQ(Verify(Token("gems"), "gems"), status);
        EXPECT_EQ(Money(), 50);
    }
    EXPECT_EQ(User()["buyNoAds"], false);

    EXPECT_EQ(Verify(NoAdsToken, "no_ads"), "PENDING");
    // The right is granted along with the first answer, before the purchase is complete.
    EXPECT_EQ(User()["buyNoAds"], true);
    EXPECT_EQ(User()["firstIAP"], Json::array({"gems", "no_ads"}));
}

TEST_F(Shop, AReceiptPaysOnlyTheAccountItWasBoughtFor) {
    const std::string forPlayer = Token("gems");
    Login({{"deviceId", "d2"}});
    // Sent early by the wrong account, the receipt fails and is not used up, so its owner is still
    // paid below.
    EXPECT_EQ(Verify(forPlayer, "gems"), "FAILED") << "another account sends the player's token first";
    EXPECT_EQ(Money(), 0);

    Login();
    EXPECT_EQ(Verify(forPlayer, "gems"), "PENDING");
    EXPECT_EQ(Money(), 50);
}

TEST_F(Shop, AForgedOrBorrowedReceiptFails) {
    // Redeemed by its owner first, so that the second account below borrows a receipt that has
    // already been used.
    Verify(NoAdsToken, "no_ads");
    Login({{"deviceId", "d2"}});
    const Json before = User();

    EXPECT_EQ(Verify(NoAdsToken, "no_ads"), "FAILED");
    EXPECT_EQ(Verify(nullptr, "gems"), "FAILED");
    // This one has an order id and no signature after it.
    EXPECT_EQ(Verify("GPA.1.", "gems"), "FAILED");
    EXPECT_EQ(Verify("X" + Token("gems"), "gems"), "FAILED");
    // Signed with a key other than the server's.
    EXPECT_EQ(Verify(Token("gems", "guess"), "gems"), "FAILED");
    EXPECT_EQ(Verify(Token("gems"), "no_ads"), "FAILED");
    EXPECT_EQ(Verify(Token("castle"), "castle"), "FAILED");
    EXPECT_EQ(Verify(Token("gems", "secret", "com.example.other"), "gems", "com.example.other"), "FAILED");
    // Comparing the whole user shows that no refusal changed the balance, the bought items or
    // another field.
    EXPECT_EQ(User(), before);
}

} // namespace
} // namespace Backend
