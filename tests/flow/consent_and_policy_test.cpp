/*
 * Drives the parents' area through its gate and checks what an answer leaves behind in the stored
 * preferences, the panels and the ad SDK's log. The tests on the fixture work on a front menu
 * built in code, to which SetUp adds the component, its two panels and the menu's own gate. The
 * last test instead loads a scene file into a separate engine and calls the handlers by name, so
 * it also covers the file's wiring.
 */
#include "flow/consent_and_policy.h"

#include "app/components.h"
#include "flow_fixture.h"
#include "platform/engine/scene_checker.h"

namespace game::test {
namespace {

class ConsentTest : public FlowFixture {
  protected:
    // The parents' area on the front menu: a consent panel and a privacy panel.
    void SetUp() override {
        start("MainMenu");
        sh::ObjectRef host = engine.createObject("parents");
        consent = host.addComponent<ConsentAndPolicy>();
        consent->consentPanel = engine.createObject("consentPanel");
        consent->privacyPanel = engine.createObject("privacyPanel");
        consent->privacyPanel.setActive(false);
        consent->gate = &gate();
        // The panels are assigned only after addComponent returns, so this frame is where the
        // component can act on them and hide the consent panel.
        engine.step(kFrame);
    }
    // Expects a gate that has been asked for; rightTile is read afresh for each round because the
    // digits can change after an answer.
    void passGate() {
        run(0.1);
        for (int round = 0; round < ParentalGate::kRounds; ++round)
            tap(engine.find("tile" + std::to_string(rightTile())));
    }
    ConsentAndPolicy* consent = nullptr;
};

TEST_F(ConsentTest, TheConsentPanelOpensOnlyBehindTheGate) {
    EXPECT_FALSE(consent->consentPanel.activeSelf()) << "hidden from the child at creation";
    consent->showConsent();
    run(0.1);
    // Moves on to the next tile, 1 to 2, 2 to 3 and 3 to 1, so the tap misses the right one.
    tap(engine.find("tile" + std::to_string(rightTile() % 3 + 1)));
    EXPECT_FALSE(consent->consentPanel.activeSelf());
    run(ParentalGate::kRestSeconds);
    passGate();
    EXPECT_TRUE(consent->consentPanel.activeSelf());
}

TEST_F(ConsentTest, AnswersAreStoredAndInitialiseTheAdsUnlessThatIsDone) {
    // A baseline, since the front menu may have logged an initialisation of its own before this
    // point.
    const size_t inits = logLinesWith("[ads sdk] initialize");
    engine.callHandler(consent->object(), "Accept");  // the menu's initialisation still runs
    EXPECT_EQ(engine.prefs().get("ConsentSet", -1), 1);
    EXPECT_FALSE(consent->consentPanel.activeSelf());
    EXPECT_EQ(logLinesWith("[ads sdk] initialize"), inits + 1);
    EXPECT_TRUE(engine.log().contains("[ads sdk] mediation partner consent: yes"));

    // Lets the initialisation started by Accept finish, so that Decline has only the answer to
    // store.
    run(1);
    consent->showConsent();
    passGate();
    engine.callHandler(consent->object(), "Decline");
    EXPECT_EQ(engine.prefs().get("ConsentSet", -1), 0);
    EXPECT_FALSE(consent->consentPanel.activeSelf());
    EXPECT_EQ(logLinesWith("[ads sdk] initialize"), inits + 1) << "initialised once is enough";
}

TEST_F(ConsentTest, ThePrivacyPanelOpensAndClosesAndTouchesNothingElse) {
    consent->showPrivacy();
    EXPECT_TRUE(consent->privacyPanel.activeSelf());
    EXPECT_TRUE(ExitDialog::exitcheck(engine));
    consent->privacyOkay();
    EXPECT_FALSE(consent->privacyPanel.activeSelf());
    EXPECT_TRUE(ExitDialog::exitcheck(engine));
    EXPECT_FALSE(engine.find("gate").activeSelf());
}

TEST(ParentsAreaFile, PassesTheCheckerAndOpensTheConsentPanelOnlyBehindItsGate) {
    const std::string file = SPARKLE_TEST_DATA "/Parents.json";
    sh::ComponentRegistry registry;
    app::registerAllComponents(registry);
    for (const auto& fault : sh::checkSceneFile(file, {registry, {"Parents"}, SPARKLE_ASSETS_DIR}))
        ADD_FAILURE() << fault.text();

    sh::Engine engine({.echoLog = false, .registry = &registry});
    engine.registerScene({"Parents", file, {}});
    ASSERT_TRUE(engine.loadSceneNow("Parents"));
    engine.step(1.0 / 60);
    sh::ObjectRef panel = engine.find("consentPanel");
    EXPECT_FALSE(panel.activeSelf());

    engine.callHandler(engine.find("parents"), "ShowConsent");
    auto* gate = engine.find("gate").getComponent<ParentalGate>();
    ASSERT_TRUE(gate->object().activeSelf());
    EXPECT_EQ(engine.find("first").getComponent<sh::SpriteRenderer>()->sprite,
              "ui/digit" + std::to_string(gate->first()));
    for (int round = 0; round < ParentalGate::kRounds; ++round) {
        // Looks the tile up again each round; no frame is stepped between answers, so the gate
        // must move on within the call itself.
        int32_t right = 1;
        while (gate->answerOn(right) != gate->right()) ++right;
        engine.callHandler(gate->object(), "Answer", right);
    }
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

}  // namespace
}  // namespace game::test
