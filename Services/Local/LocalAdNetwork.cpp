/*
 * Plays an ad network within the app: after set delays it answers loads with ads built from the
 * sample products in the settings, and shows banners and full-screen ads in views of its own.
 * Loading and showing run in coroutines, so their results reach the app after the call has
 * returned. The ads share the state of LocalAdNetwork: the serial that picks a product, the faults
 * that make calls fail, and the count of open full-screen ads, which withholds input. Initialize
 * must be called for the app state to be followed.
 */
#include "Services/Local/LocalAdNetwork.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/JsonNode.h"
#include "Engine/Core/JsonObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Statics.h"
#include "Engine/Core/Time.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Guid.h"
#include "Engine/Net/Http.h"
#include "Engine/Platform/Input.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tasks/Wait.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Services/Local/LocalAdContent.h"

#include <fmt/format.h>

namespace Services {

using namespace Engine;

void SampleProduct::Describe(TypeBuilder<SampleProduct>& type) {
    type.Field("title", &SampleProduct::title)
        .Field("body", &SampleProduct::body)
        .Field("action", &SampleProduct::action)
        .Field("advertiser", &SampleProduct::advertiser)
        .Field("picture", &SampleProduct::picture)
        .Field("icon", &SampleProduct::icon)
        .Field("gallery", &SampleProduct::gallery)
        .Field("stars", &SampleProduct::stars);
}

void LocalAdContent::Describe(TypeBuilder<LocalAdContent>& type) {
    type.Field("initializeSeconds", &LocalAdContent::initializeSeconds)
        .Field("loadSeconds", &LocalAdContent::loadSeconds)
        .Field("rewardSeconds", &LocalAdContent::rewardSeconds)
        .Field("unitsPerDp", &LocalAdContent::unitsPerDp)
        .Field("rewardCountDown", &LocalAdContent::rewardCountDown)
        .Field("rewardEarned", &LocalAdContent::rewardEarned)
        .Field("products", &LocalAdContent::products);
}

namespace {

const LocalAdContent& Content() {
    static constexpr std::string_view Key = "LocalAds";
    return *Assets::Load<LocalAdContent>(Key);
}

const SampleProduct& ProductFor(int serial) {
    const auto& products = Content().products;
    // Checked first, since the remainder below would divide by zero. Serials go round the list:
    // with three products, serial 7 takes index 1.
    if (products.empty()) throw ContentError("LocalAds: products: the local ad network has nothing to show");
    return products[static_cast<std::size_t>(serial) % products.size()];
}

/// Text from an advertiser is shown letter for letter.
void SetText(SceneObject& root, std::string_view path, const std::string& text) {
    const Ref<SceneObject> object = root.Find(path);
    // Views may leave parts out: a missing object, or one without a label, is passed over.
    if (!object) return;
    if (const Ref<Label> label = object->GetComponent<Label>()) {
        label->richText = false;
        label->text = text;
    }
}

void SetSprite(SceneObject& root, std::string_view path, const Asset<Sprite>& sprite) {
    const Ref<SceneObject> object = root.Find(path);
    if (!object || !sprite) return;
    if (const Ref<Image> image = object->GetComponent<Image>()) image->sprite = sprite;
}

void ShowProduct(SceneObject& root, const SampleProduct& product) {
    SetText(root, "Title", product.title);
    SetText(root, "Body", product.body);
    SetText(root, "Advertiser", product.advertiser);
    SetText(root, "Action/Text", product.action);
    SetSprite(root, "Picture", product.picture);
    SetSprite(root, "Icon", product.icon);
}

Ref<Button> ButtonAt(SceneObject& root, std::string_view path) {
    const Ref<SceneObject> object = root.Find(path);
    return object ? object->GetComponent<Button>() : Ref<Button>();
}

/// Ads come from the network's servers, which cannot be reached offline.
constexpr std::string_view Offline = "No connection: the device is offline";

std::string Hex(std::string_view bytes) {
    std::string text;
    // Unsigned, since a plain char may be negative and would print with a minus sign. The bytes
    // 0x0a and 0xff give "0aff".
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

/// What the network's server does when a rewarded view ends: it tells the app's back-end, signed.
Task<> ReportView(PartnerLink partners, VerificationOptions options) {
    static constexpr std::string_view Path = "/api/v1/partner/view";
    const std::string body = JsonObject()
                                 .Add("viewId", NewGuid())
                                 .Add("userId", options.userId)
                                 .Add("customData", options.customData)
                                 .Text();
    HttpRequest request{.method = "POST", .url = partners.backend + std::string(Path), .body = body, .timeout = 20};
    // The signature covers the path, a line feed and the body exactly as sent, so the body is
    // built once and must not change after this.
    request.headers = {
        {"Content-Type", "application/json"},
        {"Authorization", "Signature " + Hex(HmacSha256(partners.sharedKey, std::string(Path) + "\n" + body))}};
    const HttpResponse response = co_await Http::Send(std::move(request));
    if (response.status != 200) Log::Warning("The ad network could not report a rewarded view: {}", response.status);
}

/// Follows the window's focus as the app's state.
class LocalAdHost final : public Component {
private:
    void OnFocus(bool hasFocus) override {
        Service<IAdNetwork>().OnAppStateChanged(hasFocus ? AppState::Foreground : AppState::Background);
    }
};

// Good for one showing at most. Show starts Fail or Present, which hold a shared pointer to the
// ad, so the app may let go of it while it is on screen; the ad must therefore be owned by a
// shared pointer. The close button and Destroy only set flags, and the loop in Present does the
// closing.
class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(LocalAdNetwork& network, AdFormat format, int serial)
        : network(network), format(format), serial(serial) {}
    // Clears up when Present has not run to its end. Present resets view and opened itself, so a
    // finished ad is not counted closed twice.
    ~LocalFullScreenAd() override {
        if (view) view->Destroy();
        if (opened) network.CountClosed();
    }

    bool CanShowAd() const override { return !used; }

    void Show(Callback<const AdReward&> onReward) override {
        // The first reason that applies wins. Offline views a literal, so its data ends in a null
        // as a C string must.
        const char* error = used                        ? "The ad has already been shown"
                            : network.ShowFails(format) ? "The ad network was told to fail"
                            : !Http::IsOnline()         ? Offline.data()
                                                        : nullptr;
        // Set after the check above has read it. A failed show uses the ad up too, and the app has
        // to load another.
        used = true;
        if (error)
            Fail(shared_from_this(), error).Forget();
        else
            Present(shared_from_this(), std::move(onReward)).Forget();
    }

    // An open view is not torn down here: Present sees the flag at its next turn, takes the view
    // away and raises the closed event.
    void Destroy() override {
        used = true;
        closing = true;
    }

    std::string ResponseInfo() const override {
        return fmt::format("{{ \"network\": \"local\", \"ad\": {}, \"product\": \"{}\" }}", serial,
                           ProductFor(serial).title);
    }

    void SetServerSideVerificationOptions(VerificationOptions options) override { verification = std::move(options); }

private:
    static Task<> Fail(std::shared_ptr<LocalFullScreenAd> self, std::string error) {
        co_await NextFrame();
        self->OnAdFullScreenContentFailed(error);
    }

    // Opens the view, counts down to the reward, waits for the close and then puts everything
    // back. The parameters are taken by value because they must last while this is suspended.
    static Task<> Present(std::shared_ptr<LocalFullScreenAd> self, Callback<const AdReward&> onReward) {
        co_await NextFrame();
        SceneObject& view = *Instantiate("Ad");
        view.MakePersistent();
        self->view = view;
        ShowProduct(view, ProductFor(self->serial));
        const bool rewarded = self->format == AdFormat::Rewarded || self->format == AdFormat::RewardedInterstitial;
        if (const Ref<SceneObject> countDown = view.Find("CountDown")) countDown->SetActive(rewarded);
        // The raw pointer adds no owner; self keeps the ad alive while the loop below runs.
        if (const Ref<Button> close = ButtonAt(view, "Close"))
            close->onClick += Callback<>(close.Get(), [raw = self.get()] { raw->closing = true; });
        if (const Ref<Button> action = ButtonAt(view, "Action"))
            action->onClick += Callback<>(action.Get(), [raw = self.get()] { raw->OnAdClicked(); });

        self->opened = true;
        self->network.CountOpened();
        self->OnAdFullScreenContentOpened();
        self->OnAdImpressionRecorded();
        self->OnAdPaid(AdValue{.valueMicros = 1200, .currencyCode = "USD"});

        double remaining = Content().rewardSeconds;
        // Formats without a reward start as earned, which skips the count-down and the call to
        // onReward.
        bool earned = !rewarded;
        // Ends on the close button, on Destroy, or when the view has gone by other means. Closing
        // before the time is up earns nothing.
        while (!self->closing && self->view) {
            if (!earned) {
                remaining -= Time::Delta(TimeBase::Real);
                if (remaining <= 0) {
                    earned = true;
                    // Only a view with a user id is reported. The report runs on by itself, so
                    // neither the reward nor the view waits for the network.
                    if (!self->verification.userId.empty())
                        ReportView(self->network.Partners(), self->verification).Forget();
                    onReward(AdReward{.type = "coins", .amount = 1});
                }
                // Rounded up, so 4.2 seconds left read as 5, and 0 is not shown. The pass that
                // earns the reward writes the final text, and later passes leave it.
                SetText(*self->view, "CountDownText",
                        earned ? Content().rewardEarned
                               : fmt::format(fmt::runtime(Content().rewardCountDown),
                                             static_cast<int>(std::ceil(remaining))));
            }
            co_await NextFrame();
        }

        if (self->view) self->view->Destroy();
        self->view = {};
        // Cleared before the count goes down, so that the destructor does not count again. The
        // count goes down before the event, so a handler finds input released if no other ad is
        // open.
        self->opened = false;
        self->network.CountClosed();
        self->OnAdFullScreenContentClosed();
    }

    LocalAdNetwork& network;
    AdFormat format;
    int serial;
    VerificationOptions verification;
    Ref<SceneObject> view;
    bool used = false;
    bool opened = false;
    bool closing = false;
};

// Numbers its loads, so that just the latest may fill the view. Destroy empties the view
// reference, which later calls and pending loads test.
class LocalBanner final : public BannerView, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(LocalAdNetwork& network, SceneObject& view, int serial)
        : network(network), view(view), serial(serial) {}
    ~LocalBanner() override { Destroy(); }

    void LoadAd(AdRequest) override { Deliver(shared_from_this(), ++loads).Forget(); }
    /// A banner that is shown asks for its next ad; offline, it has none to show.
    void Show() override {
        if (!view) return;
        view->SetActive(true);
        if (!Http::IsOnline()) {
            SetFilled(false, false);
            Deliver(shared_from_this(), ++loads).Forget();
        }
    }
    void Hide() override {
        if (view) view->SetActive(false);
    }
    void Destroy() override {
        if (view) view->Destroy();
        view = {};
    }
    std::string ResponseInfo() const override {
        return fmt::format("{{ \"network\": \"local\", \"banner\": {} }}", serial);
    }

private:
    /// An empty banner draws nothing but its frame; one that found no ad offline, nothing at all.
    void SetFilled(bool filled, bool framed = true) {
        if (const Ref<SceneObject> content = view->Find("Content")) content->SetActive(filled);
        if (const Ref<SceneObject> banner = view->Find("Banner")) banner->SetActive(framed);
    }

    static Task<> Deliver(std::shared_ptr<LocalBanner> self, int load) {
        co_await RealSeconds(Content().loadSeconds);
        // The view may have gone, or a newer load begun, during the wait. Of two quick calls the
        // first wakes with load 1 while loads is 2, and ends without an event.
        if (!self->view || load != self->loads) co_return;
        if (!Http::IsOnline()) {
            self->SetFilled(false, false);
            self->OnBannerAdLoadFailed(std::string(Offline));
            co_return;
        }
        // This failure, unlike the offline one, leaves the view as it stands, so an earlier ad
        // stays up.
        if (self->network.BannerFails()) {
            self->OnBannerAdLoadFailed("No fill: the ad network was told to fail");
            co_return;
        }
        SceneObject& view = *self->view;
        ShowProduct(view, ProductFor(self->serial));
        self->SetFilled(true);
        if (const Ref<Button> click = ButtonAt(view, "Banner"))
            click->onClick += Callback<>(click.Get(), [raw = self.get()] { raw->OnAdClicked(); });
        self->OnBannerAdLoaded();
        self->OnAdImpressionRecorded();
        self->OnAdPaid(AdValue{.valueMicros = 80, .currencyCode = "USD"});
    }

    LocalAdNetwork& network;
    Ref<SceneObject> view;
    int serial;
    int loads = 0;
};

Task<> Deliver(AdFormat format, std::string unitId, IAdNetwork::LoadHandler onLoaded) {
    // Throws std::bad_cast if another network is registered. The reference is kept across the
    // wait, so the network has to last through it.
    auto& network = dynamic_cast<LocalAdNetwork&>(Service<IAdNetwork>());
    co_await RealSeconds(Content().loadSeconds);
    // Conditions are judged after the wait, so a connection lost meanwhile fails the load. A
    // serial is drawn only for an ad that is delivered, so failures skip no product.
    if (unitId.empty())
        onLoaded(nullptr, "Invalid request: the ad unit id is empty");
    else if (!Http::IsOnline())
        onLoaded(nullptr, std::string(Offline));
    else if (network.LoadFails(format))
        onLoaded(nullptr, "No fill: the ad network was told to fail");
    else
        onLoaded(std::make_shared<LocalFullScreenAd>(network, format, network.NextSerial()), "");
}

// Has no view of its own: it hands out the product's texts and pictures, and turns clicks on the
// app's registered objects into OnAdClicked.
class LocalNativeAd final : public NativeAd {
public:
    explicit LocalNativeAd(int serial) : product(ProductFor(serial)), serial(serial) {}

    std::string Headline() const override { return product.title; }
    std::string CallToAction() const override { return product.action; }
    std::string Advertiser() const override { return product.advertiser; }
    std::string Body() const override { return product.body; }
    std::string Store() const override { return "Sample store"; }
    std::string Price() const override { return "Free"; }
    double StarRating() const override { return product.stars; }
    Asset<Sprite> Icon() const override { return product.icon; }
    Asset<Sprite> AdChoicesLogo() const override { return Sprite::Load("Ads/Info"); }
    std::vector<Asset<Sprite>> Images() const override {
        std::vector<Asset<Sprite>> images{product.picture};
        images.insert(images.end(), product.gallery.begin(), product.gallery.end());
        return images;
    }
    std::string ResponseInfo() const override {
        return fmt::format("{{ \"network\": \"local\", \"native\": {}, \"product\": \"{}\" }}", serial, product.title);
    }

    bool RegisterElement(NativeAdElement, SceneObject& object) override {
        if (destroyed) return false;
        Ref<Button> button = object.GetComponent<Button>();
        if (!button) button = object.AddComponent<Button>();
        // The app's object may outlive the ad. The shared flag is therefore captured by value and
        // read before the ad itself is touched.
        button->onClick += Callback<>(button.Get(), [this, alive = life] {
            if (*alive) OnAdClicked();
        });
        return true;
    }

    void Destroy() override {
        destroyed = true;
        *life = false;
    }
    ~LocalNativeAd() override { *life = false; }

private:
    // Refers into the settings' product list, which must stay in place while the ad lives.
    const SampleProduct& product;
    int serial;
    bool destroyed = false;
    std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

Task<> DeliverNative(std::string unitId, IAdNetwork::NativeLoadHandler onLoaded) {
    auto& network = dynamic_cast<LocalAdNetwork&>(Service<IAdNetwork>());
    co_await RealSeconds(Content().loadSeconds);
    if (unitId.empty()) {
        onLoaded(nullptr, "Invalid request: the ad unit id is empty");
        co_return;
    }
    if (!Http::IsOnline() || network.NativeFails()) {
        onLoaded(nullptr, Http::IsOnline() ? "No fill: the ad network was told to fail" : std::string(Offline));
        co_return;
    }
    const auto ad = std::make_shared<LocalNativeAd>(network.NextSerial());
    onLoaded(ad, "");
    // A frame's wait lets the app subscribe to the ad it has just received before it hears of the
    // 300 millionths, or 0.0003 USD. The local pointer keeps the ad alive meanwhile.
    co_await NextFrame();
    ad->OnAdPaid(AdValue{.valueMicros = 300, .currencyCode = "USD"});
}

Task<> InitializeLater(Callback<> onInitialized) {
    co_await RealSeconds(Content().initializeSeconds);
    onInitialized();
}

/// The rectangle's corner and pivot for each position.
Vec2 AnchorOf(AdPosition position) {
    switch (position) {
    case AdPosition::Top: return {0.5f, 1};
    case AdPosition::Bottom: return {0.5f, 0};
    case AdPosition::TopLeft: return {0, 1};
    case AdPosition::TopRight: return {1, 1};
    case AdPosition::BottomLeft: return {0, 0};
    case AdPosition::BottomRight: return {1, 0};
    case AdPosition::Center: break;
    }
    return Vec2(0.5f);
}

} // namespace

void LocalAdNetwork::Initialize(Callback<> onInitialized) {
    // Later calls make no second host, which would raise each app state twice, but they do get
    // their answer.
    if (!std::exchange(hasHost, true)) {
        SceneObject& host = SceneObject::Create("Local Ad Network");
        host.MakePersistent();
        host.AddComponent<LocalAdHost>();
    }
    InitializeLater(std::move(onInitialized)).Forget();
}

void LocalAdNetwork::Load(AdFormat format, std::string unitId, AdRequest, LoadHandler onLoaded) {
    Deliver(format, std::move(unitId), std::move(onLoaded)).Forget();
}

void LocalAdNetwork::LoadNative(std::string unitId, AdRequest, NativeLoadHandler onLoaded) {
    DeliverNative(std::move(unitId), std::move(onLoaded)).Forget();
}

// The unit id plays no part. The view exists from here on, but gets its product only when a LoadAd
// succeeds.
std::shared_ptr<BannerView> LocalAdNetwork::CreateBanner(std::string, IVec2 size, AdPosition position) {
    SceneObject& view = *Instantiate("AdBanner");
    view.MakePersistent();
    if (const Ref<SceneObject> banner = view.Find("Banner")) {
        RectTransform& rect = RectTransform::Of(*banner);
        const Vec2 anchor = AnchorOf(position);
        // Both anchors meet in one point, so size is the banner's own, and a pivot at the same
        // spot puts it flush with its edge: Bottom gives (0.5, 0), the middle of the lower edge.
        rect.anchors = {anchor, anchor};
        rect.pivot = anchor;
        rect.position = Vec2(0);
        // With 3 units to a pixel, 360 by 56 becomes 1080 by 168.
        rect.size = Vec2(size) * Content().unitsPerDp;
        // A short banner lays out in a row, a tall one as a card.
        const bool tall = size.y * 2 > size.x;
        // A 360 by 56 banner is short, as 112 is not above 360, and loses its Card; one of 300 by
        // 250 is tall, as 500 is above 300, and loses its Strip.
        if (const Ref<SceneObject> unused = banner->Find(tall ? "Strip" : "Card")) unused->Destroy();
    }
    return std::make_shared<LocalBanner>(*this, view, NextSerial());
}

IVec2 LocalAdNetwork::AnchoredAdaptiveSize() const {
    static constexpr int PhoneWidth = 360;
    static constexpr int Height = 56;
    return {PhoneWidth, Height};
}

void LocalAdNetwork::CountOpened() {
    // Ads may overlap, so the first to open withholds input and the last to close releases it:
    // with two open, one closing takes showing from 2 to 1 and changes nothing else.
    if (showing++ == 0) Input::Get().SetWithheld(true);
}

void LocalAdNetwork::CountClosed() {
    if (showing == 0) return;
    --showing;
    if (showing == 0) Input::Get().SetWithheld(false);
}

bool LocalAdNetwork::ShowFails(AdFormat format) const {
    const auto found = faults.find(format);
    // A format without an entry has no faults. find is used because operator[] would add an entry,
    // which a const method may not do.
    return found != faults.end() && found->second.shows;
}

bool LocalAdNetwork::LoadFails(AdFormat format) const {
    const auto found = faults.find(format);
    return found != faults.end() && found->second.loads;
}

} // namespace Services
