#include "ads/mob_ads_network.h"

#include <cstdio>

#include "ads/ad_choice.h"
#include "platform/ads/ad_platform.h"

namespace game {

struct MobAdsNetwork::Shared : sh::EngineService {
    sh::CompRef<MobAdsNetwork> instance;
    std::unique_ptr<sh::BannerAd> bannerView;
    std::unique_ptr<sh::InterstitialAd> interstitial;
    std::unique_ptr<sh::RewardedAd> rewardedAd;
};

namespace {

// A query value keeps only the unreserved characters; everything else is %XX.
std::string encodeQueryValue(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

void MobAdsNetwork::handlers(sh::HandlerTable<MobAdsNetwork>& h) {
    h.add("InitializeAds", &MobAdsNetwork::InitializeAds);
    h.add("showBanner", &MobAdsNetwork::showBanner);
    h.add("HideBanner", &MobAdsNetwork::HideBanner);
    h.add("ShowInterstitial", &MobAdsNetwork::ShowInterstitial);
    h.add("LoadInterstitial",
          static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::LoadInterstitial));
    h.add("LoadInterstitial",
          static_cast<void (MobAdsNetwork::*)(int32_t)>(&MobAdsNetwork::LoadInterstitial));
    h.add("loadBanner", &MobAdsNetwork::loadBanner);
    h.add("CreateAndLoadRewardedAd", &MobAdsNetwork::CreateAndLoadRewardedAd);
    h.add("RemoveRewardedEvents", &MobAdsNetwork::RemoveRewardedEvents);
    h.add("RateUs", &MobAdsNetwork::RateUs);
}

sh::CompRef<MobAdsNetwork> MobAdsNetwork::instance(sh::Engine& engine) {
    return engine.service<Shared>().instance;
}

MobAdsNetwork::Shared& MobAdsNetwork::shared() const {
    return engine().service<Shared>();
}
sh::AdSdk& MobAdsNetwork::sdk() const {
    return engine().service<sh::AdPlatform>().sdk();
}
sh::BannerAd* MobAdsNetwork::bannerView() const {
    return shared().bannerView.get();
}
sh::InterstitialAd* MobAdsNetwork::interstitial() const {
    return shared().interstitial.get();
}
sh::RewardedAd* MobAdsNetwork::rewardedAd() const {
    return shared().rewardedAd.get();
}

// SDK events reach the service through a handle: if its object is gone, the fault is logged.
template <class... Args>
std::function<void(Args...)> MobAdsNetwork::route(void (MobAdsNetwork::*handler)(Args...)) {
    return [self = sh::CompRef<MobAdsNetwork>(this), handler](Args... args) {
        self.with([&](MobAdsNetwork& s) { (s.*handler)(args...); }, "ad event");
    };
}

void MobAdsNetwork::awake() {
    Shared& s = shared();
    if (!s.instance) {
        object().keepAcrossLoads();
        s.instance = this;
        return;
    }
    // The rest of this scene must never see a second service.
    object().destroyImmediate();
}

void MobAdsNetwork::start() {
    if (const MobAdsNetwork* first = instance(engine()).get(); first && first->initialized) return;
    if (PackageName.empty())
        engine().log().error("Enter a valid package name in inspector view!");
    else
        engine().log().print("Package Name IS :" + PackageName);
}

void MobAdsNetwork::InitializeAds() {
    if (initialized || !adsOn(engine())) return;
    const bool consent =
        engine().prefs().has("ConsentSet") && engine().prefs().get("ConsentSet") == 1;
    sdk().setMediationConsent(consent);
    sdk().initialize(route(&MobAdsNetwork::HandleInitializationComplete));
}

void MobAdsNetwork::HandleInitializationComplete() {
    initialized = true;
    loadEveryAd();
    interstitialCounter = 0;
    sdk().setPauseAppWhileShowing(true);
}

void MobAdsNetwork::loadEveryAd() {
    if (interstitialUsed) LoadInterstitial(0);
    if (bannerUsed) loadBanner();
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
}

void MobAdsNetwork::adsSwitched() {
    if (adsOn(engine())) {
        if (initialized) loadEveryAd();
        return;
    }
    // Nothing loaded stays to be shown later.
    Shared& s = shared();
    if (s.bannerView) s.bannerView->destroy();
    s.bannerView.reset();
    detachInterstitialEvents();
    if (s.interstitial) s.interstitial->destroy();
    s.interstitial.reset();
    RemoveRewardedEvents();
    s.rewardedAd.reset();
}

void MobAdsNetwork::showBanner() {
    if (auto* b = bannerView()) b->show();
}

void MobAdsNetwork::HideBanner() {
    if (auto* b = bannerView()) b->hide();
}

void MobAdsNetwork::ShowInterstitial() {
    if (auto* i = interstitial(); i && i->isLoaded()) i->show();
}

void MobAdsNetwork::LoadInterstitial() {
    if (!adsOn(engine())) return;
    if (InterstitialIds.empty()) {
        // Moving on through an empty list would never end.
        if (!emptyListReported_)
            engine().log().error("scene fault: InterstitialIds of MobAdsNetwork on '" + name() +
                                 "' is empty; no interstitial is loaded");
        emptyListReported_ = true;
        return;
    }
    const int64_t next = int64_t(interstitialCounter) + 1;
    interstitialCounter = next < 0 || next >= int64_t(InterstitialIds.size()) ? 0 : int32_t(next);
    LoadInterstitial(interstitialCounter);
}

void MobAdsNetwork::LoadInterstitial(int32_t id) {
    // A negative index (a button's number, a scene value) must not reach the list.
    if (id < 0 || size_t(id) >= InterstitialIds.size()) {
        LoadInterstitial();
        return;
    }
    if (!adsOn(engine())) return;
    Shared& s = shared();
    if (s.interstitial) s.interstitial->destroy();
    s.interstitial = sdk().createInterstitial(InterstitialIds[size_t(id)]);
    sh::InterstitialAd& ad = *s.interstitial;
    ad.onAdLoaded.attach(&s, route(&MobAdsNetwork::HandleInterstitialLoaded));
    ad.onAdFailedToLoad.attach(&s, route(&MobAdsNetwork::HandleInterstitialFailedToLoad));
    ad.onAdOpening.attach(&s, route(&MobAdsNetwork::HandleInterstitialOpened));
    ad.onAdClosed.attach(&s, route(&MobAdsNetwork::HandleInterstitialClosed));
    ad.onAdLeavingApplication.attach(&s, route(&MobAdsNetwork::HandleInterstitialLeftApplication));
    ad.loadAd(CreateAdRequest());
}

void MobAdsNetwork::detachInterstitialEvents() {
    Shared& s = shared();
    if (!s.interstitial) return;
    sh::InterstitialAd& ad = *s.interstitial;
    ad.onAdLoaded.detach(&s);
    ad.onAdFailedToLoad.detach(&s);
    ad.onAdOpening.detach(&s);
    ad.onAdClosed.detach(&s);
    ad.onAdLeavingApplication.detach(&s);
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> success, std::function<void()> fail) {
    sh::RewardedAd* ad = rewardedAd();
    if (!ad) {
        if (fail) fail();
        return;
    }
    successAction = std::move(success);
    failAction = std::move(fail);
    if (ad->isLoaded()) {
        ad->show();
        return;
    }
    if (failAction) failAction();
    engine().log().print("Rewarded ad is not ready yet");
}

sh::AdRequest MobAdsNetwork::CreateAdRequest() const {
    sh::AdRequestBuilder builder;
    builder.addKeyword("game");
    if (engine().prefs().get("ConsentSet", 0) != 1) builder.addExtra("npa", "1");
    // Our players are small children: every request says so, whatever the consent.
    builder.tagForChildDirectedTreatment(true).setMaxAdContentRating(sh::AdContentRating::General);
    return builder.build();
}

void MobAdsNetwork::loadBanner() {
    if (!adsOn(engine())) return;
    Shared& s = shared();
    if (s.bannerView) s.bannerView->destroy();
    s.bannerView = sdk().createBanner(BannerID, sh::AdSize::SmartBanner, sh::AdPosition::Top);
    sh::BannerAd& b = *s.bannerView;
    b.onAdLoaded.attach(&s, route(&MobAdsNetwork::HandleAdLoaded));
    b.onAdFailedToLoad.attach(&s, route(&MobAdsNetwork::HandleAdFailedToLoad));
    b.onAdOpening.attach(&s, route(&MobAdsNetwork::HandleAdOpened));
    b.onAdClosed.attach(&s, route(&MobAdsNetwork::HandleAdClosed));
    b.onAdLeavingApplication.attach(&s, route(&MobAdsNetwork::HandleAdLeftApplication));
    b.loadAd(CreateAdRequest());
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    if (!adsOn(engine())) return;
    Shared& s = shared();
    // The previous ad is dropped, not destroyed; a dropped ad raises nothing more.
    s.rewardedAd = sdk().createRewarded(RewardedVideoId);
    sh::RewardedAd& ad = *s.rewardedAd;
    ad.onAdLoaded.attach(&s, route(&MobAdsNetwork::HandleRewardedAdLoaded));
    ad.onAdFailedToLoad.attach(&s, route(&MobAdsNetwork::HandleRewardedAdFailedToLoad));
    ad.onAdOpening.attach(&s, route(&MobAdsNetwork::HandleRewardedAdOpening));
    ad.onAdFailedToShow.attach(&s, route(&MobAdsNetwork::HandleRewardedAdFailedToShow));
    ad.onUserEarnedReward.attach(&s, route(&MobAdsNetwork::OnSuccess));
    ad.onAdClosed.attach(&s, route(&MobAdsNetwork::HandleRewardedAdClosed));
    ad.loadAd(CreateAdRequest());
}

void MobAdsNetwork::RemoveRewardedEvents() {
    Shared& s = shared();
    if (!s.rewardedAd) return;
    sh::RewardedAd& ad = *s.rewardedAd;
    ad.onAdLoaded.detach(&s);
    ad.onAdFailedToLoad.detach(&s);
    ad.onAdOpening.detach(&s);
    ad.onAdFailedToShow.detach(&s);
    ad.onUserEarnedReward.detach(&s);
    ad.onAdClosed.detach(&s);
}

void MobAdsNetwork::RateUs() {
    engine().app().openUrl("market://details?id=" + encodeQueryValue(PackageName));
}

void MobAdsNetwork::HandleAdLoaded() {
    engine().log().print("HandleAdLoaded event received");
}

void MobAdsNetwork::HandleAdFailedToLoad(const std::string& message) {
    engine().log().print("HandleFailedToReceiveAd event received with message: " + message);
}

void MobAdsNetwork::HandleAdOpened() {
    engine().log().print("HandleAdOpened event received");
}
void MobAdsNetwork::HandleAdClosed() {
    engine().log().print("HandleAdClosed event received");
}

void MobAdsNetwork::HandleAdLeftApplication() {
    engine().log().print("HandleAdLeftApplication event received");
}

void MobAdsNetwork::HandleInterstitialLoaded() {
    engine().log().print("HandleInterstitialLoaded event received");
}

void MobAdsNetwork::HandleInterstitialFailedToLoad(const std::string& message) {
    engine().log().print("HandleInterstitialFailedToLoad event received with message: " + message);
    detachInterstitialEvents();
    LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialOpened() {
    engine().log().print("HandleInterstitialOpened event received");
}

void MobAdsNetwork::HandleInterstitialClosed() {
    engine().log().print("HandleInterstitialClosed event received");
    detachInterstitialEvents();
    LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialLeftApplication() {
    engine().log().print("HandleInterstitialLeftApplication event received");
}

void MobAdsNetwork::HandleRewardedAdLoaded() {
    engine().log().print("RewardedAdLoaded event received");
}

void MobAdsNetwork::HandleRewardedAdFailedToLoad(const std::string& message) {
    RemoveRewardedEvents();
    CreateAndLoadRewardedAd();
    engine().log().print("RewardedAdFailedToLoad event received with message: " + message);
}

void MobAdsNetwork::HandleRewardedAdOpening() {
    engine().log().print("RewardedAdOpening event received");
}

void MobAdsNetwork::HandleRewardedAdFailedToShow(const std::string& message) {
    RemoveRewardedEvents();
    if (failAction) failAction();
    CreateAndLoadRewardedAd();
    engine().log().print("RewardedAdFailedToShow event received with message: " + message);
}

void MobAdsNetwork::HandleRewardedAdClosed() {
    RemoveRewardedEvents();
    CreateAndLoadRewardedAd();
    engine().log().print("RewardedAdClosed event received");
}

void MobAdsNetwork::OnSuccess(const sh::Reward&) {
    if (successAction) successAction();
}

}  // namespace game
