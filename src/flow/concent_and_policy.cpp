/*
 * Opens and closes the consent and privacy panels and records the answer. The consent panel opens
 * only through the parental gate.
 */
#include "flow/concent_and_policy.h"

#include "ads/mob_ads_network.h"
#include "platform/engine/engine.h"

namespace game {

void ConcentAndPolicy::start() {
    consentPanel.setActive(false);
}

void ConcentAndPolicy::Accept() {
    answer(1);
}

void ConcentAndPolicy::Decline() {
    answer(0);
}

void ConcentAndPolicy::ShowPrivacy() {
    privacyPanel.setActive(true);
}

void ConcentAndPolicy::PrivacyOkay() {
    privacyPanel.setActive(false);
}

void ConcentAndPolicy::ShowConsent() {
    // The callback holds its own panel reference, so it does not need this component when the gate
    // calls it.
    const sh::ObjectRef panel = consentPanel;
    gate.with([&](ParentalGate& g) { g.ask([panel] { panel.setActive(true); }); }, "open the gate");
}

// The answer is stored first, so ads start with it in place.
void ConcentAndPolicy::answer(int consent) {
    engine().prefs().set("ConsentSet", consent);
    consentPanel.setActive(false);
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.InitializeAds(); });
}

}  // namespace game
