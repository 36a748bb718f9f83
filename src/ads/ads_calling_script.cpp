/*
 * Turns the buttons of a test panel into calls on the shared MobAdsNetwork, looked up anew for
 * each call. Only the rewarded call brings an answer back: its two callbacks raise a counter and
 * rewrite the matching label.
 */
#include "ads/ads_calling_script.h"

#include <string>

#include "ads/mob_ads_network.h"
#include "platform/ads/ad_creatives.h"

namespace game {

namespace {

void setText(const sh::CompRef<sh::TextLabel>& label, const std::string& text) {
    label.with([&](sh::TextLabel& l) { l.text = text; }, "set text");
}

}  // namespace

// The strings are independent of the C++ names: ShowIntersitial leads to showInterstitial, so
// renaming a method must leave its string as it is.
void AdsCallingScript::handlers(sh::HandlerTable<AdsCallingScript>& h) {
    h.add("InitializeAds", &AdsCallingScript::initializeAds);
    h.add("ShowIntersitial", &AdsCallingScript::showInterstitial);
    h.add("ShowBanner", &AdsCallingScript::showBanner);
    h.add("HideBanner", &AdsCallingScript::hideBanner);
    h.add("ShowRewardedAd", &AdsCallingScript::showRewardedAd);
    h.add("RewardSuccessfull", &AdsCallingScript::rewardSucceeded);
    h.add("RewardFailed", &AdsCallingScript::rewardFailed);
}

void AdsCallingScript::awake() {
    engine().service<sh::AdCreatives>().labelled = true;
}

// The flag lives in an engine service and would outlast the panel if it were not cleared here.
void AdsCallingScript::onDestroy() {
    engine().service<sh::AdCreatives>().labelled = false;
}

void AdsCallingScript::initializeAds() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.initializeAds(); });
    setText(successCount, "0");
    setText(failCount, "0");
}

void AdsCallingScript::showInterstitial() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.showInterstitial(); });
}

void AdsCallingScript::showBanner() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.showBanner(); });
}

void AdsCallingScript::hideBanner() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.hideBanner(); });
}

void AdsCallingScript::showRewardedAd() {
    // The answer may come after this panel is gone; the handle then logs the fault.
    const sh::CompRef<AdsCallingScript> self(this);
    MobAdsNetwork::instance(engine()).with([&](MobAdsNetwork& ads) {
        // With no ad, or one not yet loaded, the failure callback runs inside this call; otherwise
        // the answer comes through an ad event.
        ads.showRewardedAd(
            [self] { self.with([](AdsCallingScript& p) { p.rewardSucceeded(); }, "reward"); },
            [self] { self.with([](AdsCallingScript& p) { p.rewardFailed(); }, "reward failure"); });
    });
}

void AdsCallingScript::rewardSucceeded() {
    // The count goes on from its current value even after initializeAds has put "0" on the label:
    // after three successes, the next one shows 4.
    ++success;
    setText(successCount, std::to_string(success));
}

void AdsCallingScript::rewardFailed() {
    ++fails;
    setText(failCount, std::to_string(fails));
}

}  // namespace game
