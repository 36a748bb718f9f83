/*
 * Presses the ad panel's buttons by handler name and reads the result from its two labels and
 * counters. The fixture supplies an ad service on a simulated SDK that fills requests, so ads
 * load, play and close as the engine is stepped. Most tests must press InitializeAds first, since
 * nothing is loaded before that.
 */
#include "ads/ads_calling_script.h"

#include "ads_fixture.h"

namespace game::test {
namespace {

// The panel as its scene has it: the script and two text labels, its buttons calling handlers
// by name.
class AdPanel : public AdsFixture {
  protected:
    void SetUp() override {
        useMode(sh::AdFillMode::Fill);
        makeService();
        successLabel = engine.createObject("successCount").addComponent<sh::TextLabel>();
        failLabel = engine.createObject("failCount").addComponent<sh::TextLabel>();
        panelObject = engine.createObject("AdsPanel");
        panel = panelObject.addComponent<AdsCallingScript>();
        panel->successCount = successLabel;
        panel->failCount = failLabel;
        engine.step(kFrame);
    }
    void press(const char* handler) { engine.callHandler(panelObject, handler); }
    MobAdsNetwork& ads() { return *MobAdsNetwork::instance(engine).get(); }
    // Waits for a rewarded ad, shows it from the panel and watches it to its end.
    void watchRewarded() {
        // Asks the service anew on each step, because the ad may not exist yet and another one is
        // loaded after each showing.
        runUntil([&] { return ads().rewardedAd() && ads().rewardedAd()->isLoaded(); });
        press("ShowRewardedAd");
        runUntil([&] { return !sdk->fullScreenShowing(); });
    }

    sh::TextLabel* successLabel = nullptr;
    sh::TextLabel* failLabel = nullptr;
    sh::ObjectRef panelObject;
    AdsCallingScript* panel = nullptr;
};

// Initialising again writes 0 on the labels but leaves the counters alone: after two rewards the
// label goes back to "0", and the next reward shows 2 + 1 = "3".
TEST_F(AdPanel, TwoSuccessesThenInitialiseShowsZeroAndTheNextSuccessShowsThree) {
    press("InitializeAds");
    watchRewarded();
    watchRewarded();
    EXPECT_EQ(successLabel->text, "2");
    press("InitializeAds");
    EXPECT_EQ(successLabel->text, "0");
    EXPECT_EQ(failLabel->text, "0");
    watchRewarded();
    EXPECT_EQ(successLabel->text, "3");
    EXPECT_EQ(panel->fails, 0);
}

// No step is run after the press, so the failure must be counted within the call itself.
TEST_F(AdPanel, RewardedBeforeInitialisationCountsOneFailureAtOnce) {
    press("ShowRewardedAd");
    EXPECT_EQ(failLabel->text, "1");
    EXPECT_EQ(panel->success, 0);
}

TEST_F(AdPanel, ClosingTheRewardedAdEarlyChangesNeitherCounter) {
    press("InitializeAds");
    runUntil([&] { return ads().rewardedAd() && ads().rewardedAd()->isLoaded(); });
    press("ShowRewardedAd");
    // Closes at 2.5 seconds, before the reward is earned, then waits 7 more so that a reward
    // wrongly given later would still be caught.
    run(2.5);
    pressClose();
    run(7);
    EXPECT_EQ(panel->success, 0);
    EXPECT_EQ(panel->fails, 0);
    EXPECT_EQ(successLabel->text, "0");
}

TEST_F(AdPanel, BannerAndInterstitialButtonsReachTheService) {
    press("InitializeAds");
    runUntil([&] {
        // Waits for the banner as well, or HideBanner would have nothing to remove and the next
        // check would prove nothing.
        return ads().interstitial() && ads().interstitial()->isLoaded() && !sdk->overlays().empty();
    });
    press("HideBanner");
    EXPECT_TRUE(sdk->overlays().empty());
    press("ShowBanner");
    press("ShowIntersitial");
    // Overlays are listed in the order shown: the banner at 0, the interstitial over it at 1.
    ASSERT_EQ(sdk->overlays().size(), 2u);
    EXPECT_EQ(sdk->overlays()[1].kind, sh::AdKind::Interstitial);
}

TEST_F(AdPanel, MissingLabelsAndAPanelGoneBeforeTheRewardAreLoggedFaults) {
    panel->successCount.reset();
    press("InitializeAds");
    runUntil([&] { return ads().rewardedAd() && ads().rewardedAd()->isLoaded(); });
    press("ShowRewardedAd");
    // The panel goes while the ad is on screen. The ad plays to its end, and its reward then finds
    // no panel, which must give one logged fault and no crash.
    panelObject.destroy();
    runUntil([&] { return !sdk->fullScreenShowing(); });
    EXPECT_EQ(logLinesWith("scene fault: set text on a TextLabel that was never set"), 1u);
    EXPECT_EQ(logLinesWith("scene fault: reward on missing AdsCallingScript of 'AdsPanel'"), 1u);
}

}  // namespace
}  // namespace game::test
