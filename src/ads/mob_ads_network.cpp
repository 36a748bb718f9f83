/*
 * Loads, shows and replaces banner, interstitial and rewarded ads through one surviving component,
 * with the ad objects held in an engine service. initializeAds starts the SDK, its completion
 * event loads the ad kinds in use, and later events come back through route to the handler
 * methods. A closed or failed interstitial or rewarded ad loses its handlers and a new one is
 * requested, so that one can be ready for the next show. Each loader asks adsOn first, so after
 * adsSwitched has dropped the ads a late event cannot bring them back.
 */
#include "ads/mob_ads_network.h"

#include "ads/ad_choice.h"
#include "platform/ads/ad_platform.h"
#include "platform/engine/percent_encode.h"

namespace game {

// The address of this service is also the key under which handlers are attached and detached, so
// both sides must use the same object.
struct MobAdsNetwork::Shared : sh::EngineService {
    sh::CompRef<MobAdsNetwork> instance;
    std::unique_ptr<sh::BannerAd> bannerView;
    std::unique_ptr<sh::InterstitialAd> interstitial;
    std::unique_ptr<sh::RewardedAd> rewardedAd;
};

void MobAdsNetwork::handlers(sh::HandlerTable<MobAdsNetwork>& h) {
    h.add("InitializeAds", &MobAdsNetwork::initializeAds);
    h.add("showBanner", &MobAdsNetwork::showBanner);
    h.add("HideBanner", &MobAdsNetwork::hideBanner);
    h.add("ShowInterstitial", &MobAdsNetwork::showInterstitial);
    // Two overloads share this name, so a cast has to pick the member function; the second entry
    // takes the unit's index as its argument.
    h.add("LoadInterstitial",
          static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::loadInterstitial));
    h.add("LoadInterstitial",
          static_cast<void (MobAdsNetwork::*)(int32_t)>(&MobAdsNetwork::loadInterstitial));
    h.add("loadBanner", &MobAdsNetwork::loadBanner);
    h.add("CreateAndLoadRewardedAd", &MobAdsNetwork::createAndLoadRewardedAd);
    h.add("RemoveRewardedEvents", &MobAdsNetwork::removeRewardedEvents);
    h.add("RateUs", &MobAdsNetwork::rateUs);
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
    // The lambda holds a handle and not a bare pointer, since an ad in Shared can outlive the
    // component that attached it.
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

void MobAdsNetwork::initializeAds() {
    // Returning here with ads off leaves the SDK unstarted, so when ads come back on adsSwitched
    // loads nothing until this has been called again.
    if (initialized || !adsOn(engine())) return;
    const bool consent =
        engine().prefs().has("ConsentSet") && engine().prefs().get("ConsentSet") == 1;
    // Consent goes in before initialize, so the SDK starts with it; a missing key counts as no
    // consent.
    sdk().setMediationConsent(consent);
    sdk().initialize(route(&MobAdsNetwork::handleInitializationComplete));
}

void MobAdsNetwork::handleInitializationComplete() {
    initialized = true;
    loadEveryAd();
    // loadEveryAd asks for unit 0 by its index, which leaves the counter alone when the list has
    // units. Setting it to 0 makes the next rotation go on to unit 1; from the default -1 it would
    // ask for unit 0 again.
    interstitialCounter = 0;
    sdk().setPauseAppWhileShowing(true);
}

void MobAdsNetwork::loadEveryAd() {
    if (interstitialUsed) loadInterstitial(0);
    if (bannerUsed) loadBanner();
    if (rewardedAdUsed) createAndLoadRewardedAd();
}

void MobAdsNetwork::adsSwitched() {
    // switchAds has already stored the new choice, so adsOn gives the state to move to.
    if (adsOn(engine())) {
        if (initialized) loadEveryAd();
        return;
    }
    // Nothing loaded stays to be shown later.
    Shared& s = shared();
    if (s.bannerView) s.bannerView->destroy();
    s.bannerView.reset();
    // Handlers come off before the ad is destroyed, so whatever it raises while going is no longer
    // routed here.
    detachInterstitialEvents();
    if (s.interstitial) s.interstitial->destroy();
    s.interstitial.reset();
    removeRewardedEvents();
    s.rewardedAd.reset();
}

void MobAdsNetwork::showBanner() {
    if (auto* b = bannerView()) b->show();
}

void MobAdsNetwork::hideBanner() {
    if (auto* b = bannerView()) b->hide();
}

void MobAdsNetwork::showInterstitial() {
    if (auto* i = interstitial(); i && i->isLoaded()) i->show();
}

void MobAdsNetwork::loadInterstitial() {
    if (!adsOn(engine())) return;
    if (InterstitialIds.empty()) {
        // Moving on through an empty list would never end.
        if (!emptyListReported_)
            engine().log().error("scene fault: InterstitialIds of MobAdsNetwork on '" + name() +
                                 "' is empty; no interstitial is loaded");
        emptyListReported_ = true;
        return;
    }
    // The sum is made in 64 bits, so the largest int32_t cannot overflow. With three units, -1
    // goes to 0, 1 to 2, and 2 back to 0; a counter below -1 gives a negative sum and also lands
    // on 0.
    const int64_t next = int64_t(interstitialCounter) + 1;
    interstitialCounter = next < 0 || next >= int64_t(InterstitialIds.size()) ? 0 : int32_t(next);
    loadInterstitial(interstitialCounter);
}

void MobAdsNetwork::loadInterstitial(int32_t id) {
    // A negative index (a button's number, a scene value) must not reach the list.
    if (id < 0 || size_t(id) >= InterstitialIds.size()) {
        // The two overloads cannot call each other for ever: the rotation returns on an empty list
        // and otherwise passes back an index inside it.
        loadInterstitial();
        return;
    }
    if (!adsOn(engine())) return;
    Shared& s = shared();
    if (s.interstitial) s.interstitial->destroy();
    s.interstitial = sdk().createInterstitial(InterstitialIds[size_t(id)]);
    sh::InterstitialAd& ad = *s.interstitial;
    // Handlers are attached before loadAd, so an answer that comes at once still finds them.
    ad.onAdLoaded.attach(&s, route(&MobAdsNetwork::handleInterstitialLoaded));
    ad.onAdFailedToLoad.attach(&s, route(&MobAdsNetwork::handleInterstitialFailedToLoad));
    ad.onAdOpening.attach(&s, route(&MobAdsNetwork::handleInterstitialOpened));
    ad.onAdClosed.attach(&s, route(&MobAdsNetwork::handleInterstitialClosed));
    ad.onAdLeavingApplication.attach(&s, route(&MobAdsNetwork::handleInterstitialLeftApplication));
    ad.loadAd(createAdRequest());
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

void MobAdsNetwork::showRewardedAd(std::function<void()> success, std::function<void()> fail) {
    sh::RewardedAd* ad = rewardedAd();
    if (!ad) {
        // With no ad object the caller's fail runs directly, and the actions kept from an earlier
        // call stay as they were.
        if (fail) fail();
        return;
    }
    // The actions are stored before show, because the reward and show-failure events read them
    // from these members. They stay set after use, until the next call that finds an ad replaces
    // them.
    successAction = std::move(success);
    failAction = std::move(fail);
    if (ad->isLoaded()) {
        ad->show();
        return;
    }
    if (failAction) failAction();
    engine().log().print("Rewarded ad is not ready yet");
}

sh::AdRequest MobAdsNetwork::createAdRequest() const {
    sh::AdRequestBuilder builder;
    builder.addKeyword("game");
    // Unless ConsentSet is exactly 1, and so also when it is missing, the request carries npa=1,
    // which asks for non-personalised ads.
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
    b.onAdLoaded.attach(&s, route(&MobAdsNetwork::handleAdLoaded));
    b.onAdFailedToLoad.attach(&s, route(&MobAdsNetwork::handleAdFailedToLoad));
    b.onAdOpening.attach(&s, route(&MobAdsNetwork::handleAdOpened));
    b.onAdClosed.attach(&s, route(&MobAdsNetwork::handleAdClosed));
    b.onAdLeavingApplication.attach(&s, route(&MobAdsNetwork::handleAdLeftApplication));
    b.loadAd(createAdRequest());
}

void MobAdsNetwork::createAndLoadRewardedAd() {
    if (!adsOn(engine())) return;
    Shared& s = shared();
    // The previous ad is dropped, not destroyed; a dropped ad raises nothing more.
    s.rewardedAd = sdk().createRewarded(RewardedVideoId);
    sh::RewardedAd& ad = *s.rewardedAd;
    ad.onAdLoaded.attach(&s, route(&MobAdsNetwork::handleRewardedAdLoaded));
    ad.onAdFailedToLoad.attach(&s, route(&MobAdsNetwork::handleRewardedAdFailedToLoad));
    ad.onAdOpening.attach(&s, route(&MobAdsNetwork::handleRewardedAdOpening));
    ad.onAdFailedToShow.attach(&s, route(&MobAdsNetwork::handleRewardedAdFailedToShow));
    ad.onUserEarnedReward.attach(&s, route(&MobAdsNetwork::onSuccess));
    ad.onAdClosed.attach(&s, route(&MobAdsNetwork::handleRewardedAdClosed));
    ad.loadAd(createAdRequest());
}

// This list mirrors the attach calls in createAndLoadRewardedAd; an event added there needs its
// detach here too.
void MobAdsNetwork::removeRewardedEvents() {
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

void MobAdsNetwork::rateUs() {
    // The name becomes a query value, so reserved characters such as & have to be encoded.
    engine().app().openUrl("market://details?id=" + sh::percentEncode(PackageName));
}

void MobAdsNetwork::handleAdLoaded() {
    engine().log().print("HandleAdLoaded event received");
}

// Only logged: unlike the other two kinds, a failed banner is not requested again here.
void MobAdsNetwork::handleAdFailedToLoad(const std::string& message) {
    engine().log().print("HandleFailedToReceiveAd event received with message: " + message);
}

void MobAdsNetwork::handleAdOpened() {
    engine().log().print("HandleAdOpened event received");
}
void MobAdsNetwork::handleAdClosed() {
    engine().log().print("HandleAdClosed event received");
}

void MobAdsNetwork::handleAdLeftApplication() {
    engine().log().print("HandleAdLeftApplication event received");
}

void MobAdsNetwork::handleInterstitialLoaded() {
    engine().log().print("HandleInterstitialLoaded event received");
}

void MobAdsNetwork::handleInterstitialFailedToLoad(const std::string& message) {
    engine().log().print("HandleInterstitialFailedToLoad event received with message: " + message);
    // The failed ad loses its handlers first, so destroying it in loadInterstitial sends nothing
    // back here. The rotation then tries the next unit.
    detachInterstitialEvents();
    loadInterstitial();
}

void MobAdsNetwork::handleInterstitialOpened() {
    engine().log().print("HandleInterstitialOpened event received");
}

void MobAdsNetwork::handleInterstitialClosed() {
    engine().log().print("HandleInterstitialClosed event received");
    detachInterstitialEvents();
    loadInterstitial();
}

void MobAdsNetwork::handleInterstitialLeftApplication() {
    engine().log().print("HandleInterstitialLeftApplication event received");
}

void MobAdsNetwork::handleRewardedAdLoaded() {
    engine().log().print("RewardedAdLoaded event received");
}

void MobAdsNetwork::handleRewardedAdFailedToLoad(const std::string& message) {
    removeRewardedEvents();
    createAndLoadRewardedAd();
    engine().log().print("RewardedAdFailedToLoad event received with message: " + message);
}

void MobAdsNetwork::handleRewardedAdOpening() {
    engine().log().print("RewardedAdOpening event received");
}

void MobAdsNetwork::handleRewardedAdFailedToShow(const std::string& message) {
    removeRewardedEvents();
    // The waiting caller hears of the failure before a new ad is requested.
    if (failAction) failAction();
    createAndLoadRewardedAd();
    engine().log().print("RewardedAdFailedToShow event received with message: " + message);
}

// Closing without a reward runs neither action; success comes only from onSuccess.
void MobAdsNetwork::handleRewardedAdClosed() {
    removeRewardedEvents();
    createAndLoadRewardedAd();
    engine().log().print("RewardedAdClosed event received");
}

void MobAdsNetwork::onSuccess(const sh::Reward&) {
    if (successAction) successAction();
}

}  // namespace game
