#pragma once
// The consent and privacy panels. The consent panel is the parent's: it opens only behind the
// grown-ups' gate, and the answer is stored under "ConsentSet" before the ads are initialised.

#include "flow/parental_gate.h"
#include "platform/engine/component_type.h"

namespace game {

class ConsentAndPolicy : public sh::ComponentOf<ConsentAndPolicy> {
  public:
    static constexpr const char* kTypeName = "ConcentAndPolicy";
    template <class V>
    void fields(V& v) {
        v("consentPanel", consentPanel);
        v("privacyPanel", privacyPanel);
        v("gate", gate);
    }
    static void handlers(sh::HandlerTable<ConsentAndPolicy>& h) {
        h.add("Accept", &ConsentAndPolicy::accept);
        h.add("Decline", &ConsentAndPolicy::decline);
        h.add("ShowPrivacy", &ConsentAndPolicy::showPrivacy);
        h.add("PrivacyOkay", &ConsentAndPolicy::privacyOkay);
        h.add("ShowConsent", &ConsentAndPolicy::showConsent);
    }

    sh::ObjectRef consentPanel;
    sh::ObjectRef privacyPanel;
    sh::CompRef<ParentalGate> gate;

    // A child never meets the consent panel: it is hidden until a grown-up opens it.
    void start() override;
    void accept();
    void decline();
    void showPrivacy();
    void privacyOkay();
    // Behind the gate: shows the consent panel.
    void showConsent();

  private:
    void answer(int consent);
};

}  // namespace game
