/*
 * Checks a consent panel that opens only after the right tile is tapped at a gate, and a privacy
 * panel that opens without it. The fixture builds both panels on a host object in the main menu
 * scene. Answers go in through named handlers, and are checked in the stored preferences and the
 * log.
 */
#include "flow/concent_and_policy.h"

#include "flow_fixture.h"

namespace game::test {
namespace {

class ConsentTest : public FlowFixture {
protected:
    // The parents' area on the front menu: a consent panel and a privacy panel.
    void SetUp() override {
        start("MainMenu");
        sh::ObjectRef host = engine.createObject("parents");
        consent = host.addComponent<ConcentAndPolicy>();
        consent->consentPanel = engine.createObject("consentPanel");
        consent->privacyPanel = engine.createObject("privacyPanel");
        consent->privacyPanel.setActive(false);
        consent->gate = &gate();
        // The component's creation runs in this step and hides the consent panel, so the panels
        // and the gate must be assigned before it.
        engine.step(kFrame);
    }
    void passGate() {
        run(0.1);
        tap(engine.find("tile" + std::to_string(rightTile())));
    }
    ConcentAndPolicy* consent = nullptr;
};

TEST_F(ConsentTest, TheConsentPanelOpensOnlyBehindTheGate) {
    EXPECT_FALSE(consent->consentPanel.activeSelf()) << "hidden from the child at creation";
    consent->ShowConsent();
    run(0.1);
    // Picks a wrong tile among 1 to 3: a right tile of 1 gives 2, and 3 wraps round to 1.
    tap(engine.find("tile" + std::to_string(rightTile() % 3 + 1)));
    EXPECT_FALSE(consent->consentPanel.activeSelf());
    consent->ShowConsent();
    passGate();
    EXPECT_TRUE(consent->consentPanel.activeSelf());
}

TEST_F(ConsentTest, AnswersAreStoredAndInitialiseTheAdsUnlessThatIsDone) {
    // Counted first because starting the menu may already have logged an initialisation; only the
    // increase matters.
    const size_t inits = logLinesWith("[ads sdk] initialize");
    engine.callHandler(consent->gameObject(), "Accept");  // the menu's initialisation still runs
    EXPECT_EQ(engine.prefs().get("ConsentSet", -1), 1);
    EXPECT_FALSE(consent->consentPanel.activeSelf());
    EXPECT_EQ(logLinesWith("[ads sdk] initialize"), inits + 1);
    EXPECT_TRUE(engine.log().contains("[ads sdk] mediation partner consent: yes"));

    // Gives the initialisation time to finish, so that the second answer is stored without
    // starting another.
    run(1);
    consent->ShowConsent();
    passGate();
    engine.callHandler(consent->gameObject(), "Decline");
    EXPECT_EQ(engine.prefs().get("ConsentSet", -1), 0);
    EXPECT_FALSE(consent->consentPanel.activeSelf());
    EXPECT_EQ(logLinesWith("[ads sdk] initialize"), inits + 1) << "initialised once is enough";
}

TEST_F(ConsentTest, ThePrivacyPanelOpensAndClosesAndTouchesNothingElse) {
    consent->ShowPrivacy();
    EXPECT_TRUE(consent->privacyPanel.activeSelf());
    EXPECT_TRUE(ExitDialog::exitcheck(engine));
    consent->PrivacyOkay();
    EXPECT_FALSE(consent->privacyPanel.activeSelf());
    EXPECT_TRUE(ExitDialog::exitcheck(engine));
    // The gate stays inactive, which shows that the privacy panel never asks for it.
    EXPECT_FALSE(engine.find("gate").activeSelf());
}

}  // namespace
}  // namespace game::test
