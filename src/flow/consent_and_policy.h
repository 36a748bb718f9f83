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
        h.add("Accept", &ConsentAndPolicy::Accept);
        h.add("Decline", &ConsentAndPolicy::Decline);
        h.add("ShowPrivacy", &ConsentAndPolicy::ShowPrivacy);
        h.add("PrivacyOkay", &ConsentAndPolicy::PrivacyOkay);
        h.add("ShowConsent", &ConsentAndPolicy::ShowConsent);
    }

    sh::ObjectRef consentPanel;
    sh::ObjectRef privacyPanel;
    sh::CompRef<ParentalGate> gate;

    // A child never meets the consent panel: it is hidden until a grown-up opens it.
    void start() override;
    void Accept();
    void Decline();
    void ShowPrivacy();
    void PrivacyOkay();
    // Behind the gate: shows the consent panel.
    void ShowConsent();

  private:
    void answer(int consent);
};

}  // namespace game
