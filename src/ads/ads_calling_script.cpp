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

void AdsCallingScript::handlers(sh::HandlerTable<AdsCallingScript>& h) {
    h.add("InitializeAds", &AdsCallingScript::InitializeAds);
    h.add("ShowIntersitial", &AdsCallingScript::ShowIntersitial);
    h.add("ShowBanner", &AdsCallingScript::ShowBanner);
    h.add("HideBanner", &AdsCallingScript::HideBanner);
    h.add("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd);
    h.add("RewardSuccessfull", &AdsCallingScript::RewardSuccessfull);
    h.add("RewardFailed", &AdsCallingScript::RewardFailed);
}

void AdsCallingScript::awake() {
    engine().service<sh::AdCreatives>().labelled = true;
}

void AdsCallingScript::onDestroy() {
    engine().service<sh::AdCreatives>().labelled = false;
}

void AdsCallingScript::InitializeAds() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.InitializeAds(); });
    setText(successCount, "0");
    setText(failCOunt, "0");
}

void AdsCallingScript::ShowIntersitial() {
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
            [self] { self.with([](AdsCallingScript& p) { p.RewardSuccessfull(); }, "reward"); },
            [self] { self.with([](AdsCallingScript& p) { p.RewardFailed(); }, "reward failure"); });
    });
}

void AdsCallingScript::RewardSuccessfull() {
    ++success;
    setText(successCount, std::to_string(success));
}

void AdsCallingScript::RewardFailed() {
    ++fails;
    setText(failCOunt, std::to_string(fails));
}

}  // namespace game
