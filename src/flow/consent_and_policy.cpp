/*
 * Shows and hides the two panels and passes both answers through one path, which stores 1 or 0,
 * closes the panel and initialises the ads.
 */
#include "flow/consent_and_policy.h"

#include "ads/mob_ads_network.h"
#include "platform/engine/engine.h"

namespace game {

void ConsentAndPolicy::start() {
    consentPanel.setActive(false);
}

void ConsentAndPolicy::accept() {
    answer(1);
}

void ConsentAndPolicy::decline() {
    answer(0);
}

void ConsentAndPolicy::showPrivacy() {
    privacyPanel.setActive(true);
}

void ConsentAndPolicy::privacyOkay() {
    privacyPanel.setActive(false);
}

void ConsentAndPolicy::showConsent() {
    // The callback holds its own copy of the panel reference, so it does not reach through this
    // component when the gate calls it.
    const sh::ObjectRef panel = consentPanel;
    gate.with([&](ParentalGate& g) { g.ask([panel] { panel.setActive(true); }); }, "open the gate");
}

void ConsentAndPolicy::answer(int consent) {
    engine().prefs().set("ConsentSet", consent);
    consentPanel.setActive(false);
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.initializeAds(); });
}

}  // namespace game
