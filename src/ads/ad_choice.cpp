/*
 * Combines the run's permission with the stored switch and passes a change on to the ad service.
 * The preference is written before adsSwitched runs, because that method asks adsOn again to
 * choose between loading and dropping.
 */
#include "ads/ad_choice.h"

#include "ads/mob_ads_network.h"

namespace game {

namespace {
constexpr const char* kAdsOffKey = "AdsOff";
}

bool adsOn(sh::Engine& engine) {
    // A missing key reads as 0, so ads start switched on.
    return engine.service<AdChoice>().allowed && engine.prefs().get(kAdsOffKey, 0) != 1;
}

void switchAds(sh::Engine& engine, bool on) {
    if (on == adsOn(engine)) return;
    if (on && !engine.service<AdChoice>().allowed) {
        engine.log().print("ads stay off: the settings files or the command line say so");
        return;
    }
    if (on)
        engine.prefs().remove(kAdsOffKey);
    else
        engine.prefs().set(kAdsOffKey, 1);
    engine.log().print(on ? "ads switched on" : "ads switched off");
    if (const sh::CompRef<MobAdsNetwork> ads = MobAdsNetwork::instance(engine))
        ads.with([&](MobAdsNetwork& s) { s.adsSwitched(); });
}

}  // namespace game
