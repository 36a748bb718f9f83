#include "ads/ads_calling_script.h"

#include <string>

#include "ads/mob_ads_network.h"

namespace game {

namespace {

void setText(const sh::CompRef<sh::TextLabel>& label, const std::string& text) {
    label.with([&](sh::TextLabel& l) { l.text = text; }, "set text");
}

}  // namespace

void AdsCallingScript::handlers(sh::HandlerTable<AdsCallingScript>& h) {
    h.add("InitializeAds", &AdsCallingScript::InitializeAds);
    h.add("ShowIntersitial", &AdsCallingScript::showInterstitial);
    h.add("ShowBanner", &AdsCallingScript::ShowBanner);
    h.add("HideBanner", &AdsCallingScript::HideBanner);
    h.add("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd);
    h.add("RewardSuccessfull", &AdsCallingScript::rewardSucceeded);
    h.add("RewardFailed", &AdsCallingScript::RewardFailed);
}

void AdsCallingScript::InitializeAds() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.InitializeAds(); });
    setText(successCount, "0");
    setText(failCount, "0");
}

void AdsCallingScript::showInterstitial() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.ShowInterstitial(); });
}

void AdsCallingScript::ShowBanner() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.showBanner(); });
}

void AdsCallingScript::HideBanner() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.HideBanner(); });
}

void AdsCallingScript::ShowRewardedAd() {
    // The answer may come after this panel is gone; the handle then logs the fault.
    const sh::CompRef<AdsCallingScript> self(this);
    MobAdsNetwork::instance(engine()).with([&](MobAdsNetwork& ads) {
        ads.ShowRewardedAd(
            [self] { self.with([](AdsCallingScript& p) { p.rewardSucceeded(); }, "reward"); },
            [self] { self.with([](AdsCallingScript& p) { p.RewardFailed(); }, "reward failure"); });
    });
}

void AdsCallingScript::rewardSucceeded() {
    ++success;
    setText(successCount, std::to_string(success));
}

void AdsCallingScript::RewardFailed() {
    ++fails;
    setText(failCount, std::to_string(fails));
}

}  // namespace game
