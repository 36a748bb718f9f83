/*
 * Checks the menu's entrance movements, the state it sets up on each visit, its privacy view, and
 * the two links that open only behind the parental gate. Opened links are read from the device's
 * openedUrls, and the back key's state from the exit dialog's exitcheck flag. Where a test taps or
 * calls the menu's handlers, it first lets the entrance run, since the rate button needs a full
 * second to arrive.
 */
#include "flow/main_menu.h"

#include <algorithm>

#include "flow_fixture.h"

namespace game::test {
namespace {

using MainMenuTest = FlowFixture;

TEST_F(MainMenuTest, PlaySlidesInLinearlyAtOnceAndRateOvershootsFromLaterOn) {
    start("MainMenu");
    sh::ObjectRef play = engine.find("playButton"), rate = engine.find("rate-button");
    const sh::Vec3 playEnd{1.86f, -1.83f, 0}, rateEnd{3.11f, -2.08f, 0};
    auto* animator = play.getComponent<sh::Animator>();

    // Play has done 0.25 of its 0.7 s, about 36 % of the way, while rate has not moved yet.
    run(0.25);
    EXPECT_NEAR(play.position().x, playStart.x + (playEnd.x - playStart.x) * 0.25f / 0.7f, 0.02);
    EXPECT_NEAR(rate.position().x, rateStart.x, 1e-4) << "the rate button waits 0.3 s";
    // Now 0.35 s have passed, half of 0.7 s, so a linear slide is at its midpoint.
    run(0.1);
    EXPECT_NEAR(play.position().x, (playStart.x + playEnd.x) / 2, 0.02) << "linear";

    // The rate button overshoots its target before it settles, 1 s after creation.
    float lowest = rate.position().x;
    // These 39 frames take the time from 0.35 s to 1 s, which is 0.65 s at 60 frames a second. The
    // animator is looked at before each step, so the last look comes after 38 frames and the 39th
    // may switch it on.
    for (int i = 0; i < 39; ++i) {
        EXPECT_FALSE(animator->enabled()) << "frame " << i;
        engine.step(kFrame);
        lowest = std::min(lowest, rate.position().x);
    }
    // The button comes to rest at x 3.11, so a lowest x under 3.06 shows that it went past its
    // target and came back.
    EXPECT_LT(lowest, rateEnd.x - 0.05f);
    EXPECT_NEAR(play.position().x, playEnd.x, 1e-4);
    EXPECT_NEAR(rate.position().x, rateEnd.x, 1e-4);
    EXPECT_NEAR(rate.position().y, rateEnd.y, 1e-4);
    EXPECT_TRUE(animator->enabled()) << "the play button's animation starts when rate arrives";
}

TEST_F(MainMenuTest, CreationSetsUpTheRunAndEveryVisitResetsConsentAndArmsTheBackKey) {
    // Stored as 1 beforehand, so that the 0 read below must have been written by the menu.
    engine.prefs().set("ConsentSet", 1);
    start("MainMenu");
    EXPECT_FALSE(input().multiTouch());
    EXPECT_TRUE(device.screenNeverSleeps);
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(engine.prefs().get("ConsentSet", -1), 0);
    EXPECT_EQ(engine.prefs().get("PrivacyCheck"), 1);
    EXPECT_TRUE(ExitDialog::exitcheck(engine));
    EXPECT_TRUE(engine.find("panel").activeSelf());
    EXPECT_FALSE(engine.find("Policy").activeSelf());

    run(1);
    tap(engine.find("playButton"));
    EXPECT_EQ(engine.activeSceneName(), "Selection");
    // Both values are turned the wrong way round before going home, so the checks at the end prove
    // that a return to the menu sets them again, not just the first start.
    engine.prefs().set("ConsentSet", 1);
    ExitDialog::exitcheck(engine) = false;
    tap(engine.find("settingsButton"));
    tap(engine.find("homeButton"));
    EXPECT_EQ(engine.activeSceneName(), "MainMenu");
    EXPECT_EQ(engine.prefs().get("ConsentSet", -1), 0);
    EXPECT_TRUE(ExitDialog::exitcheck(engine));
}

TEST_F(MainMenuTest, PrivacyViewDisarmsTheBackKeyAndTheButtonsUntilOk) {
    start("MainMenu");
    run(1.5);
    tap(engine.find("PPBtn"));
    EXPECT_TRUE(engine.find("privacyView").activeSelf());
    EXPECT_FALSE(engine.find("playButton").activeSelf());
    EXPECT_FALSE(engine.find("panel").activeSelf());
    for (const char* b : {"PPBtn", "rate-button"})
        EXPECT_FALSE(engine.find(b).getComponent<SpriteButton>()->enabled()) << b;

    pressBack();
    run(0.5);
    // The dialog waits at x 20 while closed and stands at x 0 when open, as the last check of this
    // test shows.
    EXPECT_NEAR(engine.find("exitDialog").position().x, 20, 1e-4) << "the back key does nothing";
    tap(engine.find("rate-button"));
    EXPECT_FALSE(engine.find("gate").activeSelf()) << "a disabled button opens nothing";

    tap(engine.find("okButton"));
    EXPECT_FALSE(engine.find("privacyView").activeSelf());
    EXPECT_TRUE(engine.find("playButton").activeSelf());
    EXPECT_TRUE(engine.find("panel").activeSelf());
    for (const char* b : {"PPBtn", "rate-button", "playButton"})
        EXPECT_TRUE(engine.find(b).getComponent<SpriteButton>()->enabled()) << b;
    pressBack();
    run(0.5);
    EXPECT_NEAR(engine.find("exitDialog").position().x, 0, 1e-4);
}

// One link of the menu: the handler that asks for it and the address expected after the gate. The
// handler also names the test, so it may hold only letters, digits and underscores.
struct LinkCase {
    const char* handler;
    const char* url;
};

class LinkBehindGate : public FlowFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkBehindGate, WrongAnswerOpensNothingAndTheRightOneOpensTheConfiguredLink) {
    start("MainMenu");
    run(1.5);
    sh::ObjectRef menu = engine.find("MainMenu");

    engine.callHandler(menu, GetParam().handler);
    run(0.1);
    ASSERT_TRUE(engine.find("gate").activeSelf());
    // The expression gives a wrong tile for any right one: 1 becomes 2, 2 becomes 3 and 3 becomes
    // 1.
    tap(engine.find("tile" + std::to_string(rightTile() % 3 + 1)));
    EXPECT_TRUE(gate().resting()) << "a wrong answer rests the tiles";
    EXPECT_TRUE(device.openedUrls.empty());

    tap(engine.find("gateClose"));
    EXPECT_FALSE(engine.find("gate").activeSelf());
    EXPECT_TRUE(device.openedUrls.empty());

    // Closing the gate does not end the rest, so without this wait the right answers below would
    // be ignored.
    run(ParentalGate::kRestSeconds);
    engine.callHandler(menu, GetParam().handler);
    run(0.1);
    for (int round = 0; round < ParentalGate::kRounds; ++round) {
        // Looked at before each right answer, so the link may open only with the last one.
        EXPECT_TRUE(device.openedUrls.empty());
        tap(engine.find("tile" + std::to_string(rightTile())));
    }
    EXPECT_FALSE(engine.find("gate").activeSelf());
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{GetParam().url});
}

INSTANTIATE_TEST_SUITE_P(MainMenu, LinkBehindGate,
                         ::testing::Values(LinkCase{"rate", kStoreUrl},
                                           LinkCase{"weblink", kPrivacyUrl}),
                         [](const auto& c) { return std::string(c.param.handler); });

// A machine without a browser opener: the grown-up who solved the gate is told on screen, and the
// log says so, instead of nothing happening.
TEST_F(MainMenuTest, ALinkNoBrowserCanOpenIsSaidOnScreenAndLogged) {
    device.browser = false;
    start("MainMenu");
    run(1.5);
    engine.callHandler(engine.find("MainMenu"), "weblink");
    run(0.1);
    for (int round = 0; round < ParentalGate::kRounds; ++round)
        tap(engine.find("tile" + std::to_string(rightTile())));
    // The device records the address it was asked for even when no browser takes it.
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{kPrivacyUrl});
    const sh::ObjectRef notice = engine.find("linkNotice");
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(notice.findChild("text").getComponent<sh::TextLabel>()->text,
              std::string("No web browser on this computer opens ") + kPrivacyUrl);
    EXPECT_EQ(logLinesWith(std::string("no browser opens ") + kPrivacyUrl + " on this machine"),
              1u);
    run(MainMenu::kNoticeSeconds);
    EXPECT_FALSE(notice.activeSelf()) << "the notice goes after a while";
}

TEST_F(MainMenuTest, AnUnsetLinkOrAMissingGateOpensNothing) {
    start("MainMenu");
    auto* menu = engine.find("MainMenu").getComponent<MainMenu>();
    // With no address there is nothing to ask a grown-up about, so the gate must stay closed and
    // the log names the empty field.
    menu->storeUrl.clear();
    menu->rate();
    EXPECT_FALSE(engine.find("gate").activeSelf());
    EXPECT_EQ(logLinesWith("storeUrl is not set"), 1u);

    // The opposite case: the address is set but the gate is gone. The link must then stay shut
    // with an error in the log, not open unguarded.
    menu->gate.reset();
    const size_t errors = engine.log().errorCount();
    menu->weblink();
    EXPECT_GT(engine.log().errorCount(), errors);
    EXPECT_TRUE(device.openedUrls.empty());
}

}  // namespace
}  // namespace game::test
