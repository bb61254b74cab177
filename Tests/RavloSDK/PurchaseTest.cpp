/*
 * Takes purchases through the local store's sheet, the purchase manager and the back-end's
 * verification, and checks the result, the reported event, the balance and what the store still
 * holds. Buy starts a purchase, lets the sheet appear, answers it and awaits the result. A
 * purchase must be confirmed with the store after its verification; until then the store holds it,
 * refuses another and delivers it again at the next start. Relaunch followed by Start plays that
 * next start. The list of reported results lives in the fixture and outlasts a relaunch, so tests
 * clear it where they count afresh.
 */
#include "Engine/Scene/World.h"
#include "Engine/Storage/FileWriter.h"
#include "Engine/UI/Button.h"
#include "RavloSDK/IAP/RavloIAPManager.h"
#include "Services/Local/LocalSheet.h"
#include "Services/Local/LocalStore.h"
#include "Tests/SdkSupport/SdkTest.h"

namespace Ravlo {
namespace {

using namespace testing;

class Purchases : public Testing::SdkTest {
protected:
    /// Logs in and registers the products, as a game would.
    void SetUp() override {
        SdkTest::SetUp();
        Start();
    }

    // Apart from SetUp so that a test can call it again after Relaunch: the new run has no login,
    // no handler and no registered products.
    void Start() {
        LogIn();
        RavloSupport::IAP().onPurchaseResult += [this](const RavloIAPResult& result) { reported.push_back(result); };
        // The store does not sell "castle", though it is registered here. That gives the tests a
        // product with no price that cannot be bought.
        RavloSupport::IAP().Initialize({{"diamonds_50"}, {"no_ads", ProductType::NonConsumable}, {"castle"}});
        // The store needs these frames to become ready; a purchase before that fails with
        // PurchasingUnavailable.
        RunFrames(2);
        TakeRequests();
    }

    /// Taps a button of the store's sheet, which must be shown.
    void Answer(std::string_view button) {
        const Engine::Ref<Services::LocalSheet> sheet = World::FindAny<Services::LocalSheet>();
        ASSERT_TRUE(sheet) << "No sheet is shown";
        sheet->Object().Find(button)->GetComponent<Button>()->OnClick();
    }

    RavloIAPResult Buy(std::string id, std::string_view button) {
        const Task<RavloIAPResult> purchase = RavloSupport::IAP().Purchase(std::move(id));
        // The sheet is not up as soon as Purchase returns, and Answer looks for it without
        // waiting.
        RunFrames(2);
        Answer(button);
        return Await(purchase);
    }

    int Money() {
        // Reloads the account first, so the figure is the back-end's and not one that the client
        // worked out.
        Await(RavloSupport::RefreshUserAsync());
        return RavloSupport::GetUser()->Money();
    }

    std::vector<RavloIAPResult> reported;
};

TEST_F(Purchases, AConfirmedPurchaseIsVerifiedCreditedOnceAndConfirmedWithTheStore) {
    const RavloIAPResult result = Buy("diamonds_50", "Confirm");
    EXPECT_TRUE(result.isSuccess);
    EXPECT_EQ(result.purchaseFailureDescription, PurchaseFailureReason::None);
    EXPECT_EQ(result.product.definition.id, "diamonds_50");
    // The back-end answers the first check with PENDING and the second with COMPLETED, hence two
    // requests for one purchase and one log line for each state.
    EXPECT_THAT(TakeRequests(), ElementsAre("POST /api/v1/shop/verify", "POST /api/v1/shop/verify"));
    EXPECT_EQ(Logged("OnPurchase PENDING"), 1);
    EXPECT_EQ(Logged("OnPurchase COMPLETED"), 1);
    // GetPurchaseToken gives an optional, and value() throws if the receipt has no token, so an
    // absent token cannot pass for a masked one.
    EXPECT_EQ(Logged(RavloIAPManager::GetPurchaseToken(result.product.receipt).value()), 0) << "The token is masked";
    EXPECT_THAT(AnalyticsEvents(), Contains(R"(in_app_purchase {"PurchaseSuccess":"diamonds_50"})"));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].isSuccess);
    // A new account has 10, and the product adds 50.
    EXPECT_EQ(Money(), 10 + 50);

    // Confirmed, so the store does not deliver it again; and credited, so the same receipt pays no more.
    Relaunch();
    Start();
    EXPECT_THAT(reported, SizeIs(1));
    EXPECT_EQ(
        Await(InAppPurchase::VerifyServer("diamonds_50", RavloIAPManager::GetPurchaseToken(result.product.receipt),
                                          RavloSupport::GetUser()->gamePackageId)),
        "COMPLETED");
    EXPECT_EQ(Money(), 10 + 50);
}

TEST_F(Purchases, APurchaseWhoseAnswerWasLostComesBackAtTheNextStartAndPaysOnce) {
    // The answer is cut after the back-end has acted, so the client sees a failed verification
    // while the 50 diamonds are already credited.
    backend->Inject({.kind = Backend::Fault::Truncate, .path = "/api/v1/shop/verify"});
    EXPECT_EQ(Buy("diamonds_50", "Confirm").purchaseFailureDescription, PurchaseFailureReason::VerifyFailure);
    EXPECT_EQ(Money(), 10 + 50) << "the back-end credited it all the same";
    const Task<RavloIAPResult> again = RavloSupport::IAP().Purchase("diamonds_50");
    // No sheet is answered here: the purchase ends by itself because the earlier one is still
    // unconfirmed.
    EXPECT_EQ(Await(again).purchaseFailureDescription, PurchaseFailureReason::ExistingPurchasePending)
        << "the store holds it until it is confirmed";
    // Files are written in the background, so the pending writes must end before the status of
    // store.json is read.
    Engine::FileWriter::Wait();
    EXPECT_EQ(std::filesystem::status(dataFolder / "store.json").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    reported.clear();
    Relaunch();
    Start();
    // The store delivers the held purchase by itself after the registration, and its verification
    // takes longer than the frames in Start.
    ASSERT_TRUE(RunUntil([this] { return !reported.empty(); }));
    EXPECT_TRUE(reported[0].isSuccess) << "the back-end has it as complete";
    EXPECT_EQ(reported[0].product.definition.id, "diamonds_50");
    // The second verification finds the receipt complete and does not credit it again: still 60,
    // not 110.
    EXPECT_EQ(Money(), 10 + 50);

    EXPECT_TRUE(Buy("diamonds_50", "Confirm").isSuccess) << "confirmed now, it can be bought again";
    EXPECT_EQ(Money(), 10 + 50 + 50);
    reported.clear();
    Relaunch();
    Start();
    // The last purchase was verified and confirmed, so this start has nothing to deliver.
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(Purchases, ACancelledOrImpossiblePurchaseFailsWithTheStoresReasonAndIsNotVerified) {
    EXPECT_EQ(Buy("diamonds_50", "Cancel").purchaseFailureDescription, PurchaseFailureReason::UserCancelled);
    EXPECT_FALSE(reported.at(0).isSuccess);

    // The product is registered but the store does not offer it, so the purchase fails without a
    // sheet.
    const Task<RavloIAPResult> unknown = RavloSupport::IAP().Purchase("castle");
    EXPECT_EQ(Await(unknown).purchaseFailureDescription, PurchaseFailureReason::ProductUnavailable);
    EXPECT_FALSE(World::FindAny<Services::LocalSheet>());

    // Neither failure yields a receipt, so nothing may go to the back-end.
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_THAT(AnalyticsEvents(), Contains(R"(in_app_purchase {"PurchaseFailed":"diamonds_50"})"));
}

TEST_F(Purchases, ASecondPurchaseOrARegistrationWhileOneIsPendingLeavesTheFirstToEnd) {
    const Task<RavloIAPResult> first = RavloSupport::IAP().Purchase("diamonds_50");
    RunFrames(2);
    const Task<RavloIAPResult> second = RavloSupport::IAP().Purchase("no_ads");
    // The refusal comes at once, without a frame, and must not touch the first purchase or its
    // sheet.
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Result().isSuccess);
    EXPECT_EQ(second.Result().purchaseFailureDescription, PurchaseFailureReason::ExistingPurchasePending);
    // Registering again in the middle of a purchase must not drop the task that the first caller
    // is waiting for.
    RavloSupport::IAP().Initialize({{"diamonds_50"}});

    Answer("Confirm");
    EXPECT_TRUE(Await(first).isSuccess);
    // The refused purchase of no_ads must not have granted anything.
    EXPECT_FALSE(RavloSupport::GetUser()->BuyNoAds());
    EXPECT_EQ(Buy("diamonds_50", "Cancel").purchaseFailureDescription, PurchaseFailureReason::UserCancelled)
        << "the next purchase is free to start";
}

TEST_F(Purchases, OnlyACompletedVerificationSucceeds) {
    // The status decides and not isSuccess alone: REFUNDED fails although isSuccess is true. A
    // status that is a number, one that is absent and an answer that is not JSON end as
    // VerifyFailure too, and do not throw out of the purchase.
    const struct {
        const char* answer;
        bool isSuccess;
    } cases[] = {
        {R"({"isSuccess": true, "data": {"status": "COMPLETED"}})", true},
        {R"({"isSuccess": false, "data": {"status": "FAILED"}})", false},
        {R"({"isSuccess": true, "data": {"status": "REFUNDED"}})", false},
        {R"({"isSuccess": true, "data": {"status": 1}})", false},
        {R"({"isSuccess": true, "data": {}})", false},
        {"not an answer", false},
    };
    for (const auto& [answer, isSuccess] : cases) {
        // Stands in for the back-end's answer to one request. None of these answers is PENDING, so
        // there is no second check to reach the real one.
        AnswerNext("/api/v1/shop/verify", answer);
        const RavloIAPResult result = Buy("diamonds_50", "Confirm");
        EXPECT_EQ(result.isSuccess, isSuccess) << answer;
        EXPECT_EQ(result.purchaseFailureDescription,
                  isSuccess ? PurchaseFailureReason::None : PurchaseFailureReason::VerifyFailure)
            << answer;
        // The back-end never saw this one, so the store still holds it.
        RavloIAPManager::Instance()->ConfirmPendingPurchase();
    }
    // Clears what the malformed answers logged; this test makes no claim about the number of
    // errors.
    TakeErrors();
}

TEST_F(Purchases, AVerificationThatStaysPendingFailsAtTheBound) {
    // With Always the fault never wears off, so the checks can end only by their own bound.
    backend->Inject({.kind = Backend::Fault::Substitute,
                     .path = "/api/v1/shop/verify",
                     .count = Backend::Fault::Always,
                     .body = R"({"isSuccess": true, "data": {"status": "PENDING"}})"});
    const RavloIAPResult result = Buy("diamonds_50", "Confirm");
    EXPECT_EQ(result.purchaseFailureDescription, PurchaseFailureReason::VerifyFailure);
    // Each check, and the verdict.
    EXPECT_EQ(Logged("OnPurchase PENDING"), InAppPurchase::MaxPendingChecks + 1);
    // The first verification and then MaxPendingChecks more, each a request of its own.
    EXPECT_EQ(TakeRequests().size(), InAppPurchase::MaxPendingChecks + 1);
}

/// A store that the back-end does not know, which signs with a key of its own.
class ForgedPurchases : public Purchases {
protected:
    void Prepare() override {
        // This store goes in before the base prepares the rest, so the registration in SetUp and
        // the purchases already go to it.
        runtime->Provide<Services::IStore>(
            std::make_shared<Services::LocalStore>("not the shared key", dataFolder.Path()));
        Purchases::Prepare();
    }
};

TEST_F(ForgedPurchases, AreRefusedByTheBackEnd) {
    // The sheet and the store behave as usual here. Only the key behind the receipt differs, so
    // the refusal comes from the back-end's check of the receipt.
    EXPECT_EQ(Buy("no_ads", "Confirm").purchaseFailureDescription, PurchaseFailureReason::VerifyFailure);
    EXPECT_FALSE(RavloSupport::GetUser()->BuyNoAds());
    EXPECT_EQ(Money(), 10);
}

TEST_F(Purchases, AReceiptGivesItsTokenOrNone) {
    // The token is the order id, a dot and the signature in hex. The expected text is fixed, so a
    // change to what is signed, or how, shows up here.
    EXPECT_EQ(RavloIAPManager::GetPurchaseToken(
                  Services::LocalStore::Receipt("secret", "com.example.game", "no_ads", "o1", "d1")),
              "o1.3809c502728f56826ff55ea537ddfcb705415f81475c0338bc7eaef19b53d65f");
    // A receipt without a payload, or with an empty one, just has no token, and that is not logged
    // as an error.
    EXPECT_EQ(RavloIAPManager::GetPurchaseToken(R"({"Store": "LocalStore"})"), std::nullopt);
    EXPECT_EQ(RavloIAPManager::GetPurchaseToken(R"({"Payload": ""})"), std::nullopt);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // This payload parses but holds no token, and the next receipt is not JSON at all. Both give
    // none as well, but each logs an error.
    EXPECT_EQ(RavloIAPManager::GetPurchaseToken(R"({"Payload": "{\"json\": 5}"})"), std::nullopt);
    EXPECT_EQ(RavloIAPManager::GetPurchaseToken("<receipt/>"), std::nullopt);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(StartsWith("Error parsing receipt: "))));
}

TEST_F(Purchases, PricesComeFromTheStoreOnceItIsReady) {
    EXPECT_EQ(RavloSupport::IAP().GetPrice("diamonds_50", "?"), "0.99 USD");
    EXPECT_EQ(RavloSupport::IAP().GetPriceNumber("diamonds_50", 0), 0.99);
    EXPECT_EQ(RavloSupport::IAP().GetCurrencyCode("diamonds_50"), "USD");
    // Registered but unknown to the store, so the fallback is given.
    EXPECT_EQ(RavloSupport::IAP().GetCurrencyCode("castle"), "N/A");

    // Start is left out on purpose: nothing is registered in this run, so the price falls back to
    // the caller's text and a purchase fails instead of waiting for the store.
    Relaunch();
    EXPECT_EQ(RavloSupport::IAP().GetCurrencyCode("diamonds_50"), "N/A");
    EXPECT_EQ(RavloSupport::IAP().GetPrice("diamonds_50", "?"), "?");
    const Task<RavloIAPResult> early = RavloSupport::IAP().Purchase("diamonds_50");
    EXPECT_EQ(Await(early).purchaseFailureDescription, PurchaseFailureReason::PurchasingUnavailable);
}

TEST_F(Purchases, TheShopListsTheBackEndsProducts) {
    const RavloShopResult shop = Await(InAppPurchase::GetListShop());
    ASSERT_TRUE(shop.isSuccess);
    ASSERT_EQ(shop.shops.size(), 3);
    EXPECT_EQ(shop.shops[1].PackageId, "diamonds_300");
    EXPECT_EQ(shop.shops[1].reward.Gem, 300);
    EXPECT_EQ(shop.shops[1].price.Currency, "USD");

    AnswerNext("/api/v1/shop", R"({"isSuccess": true, "data": {"items": []}})");
    EXPECT_THAT(Await(InAppPurchase::GetListShop()).shops, IsEmpty());

    // A fault without a kind fails the next request to the path with status 500. The call reports
    // that in its result and does not throw.
    backend->Inject({.path = "/api/v1/shop"});
    EXPECT_FALSE(Await(InAppPurchase::GetListShop()).isSuccess);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("HTTP status 500")));
}

} // namespace
} // namespace Ravlo
