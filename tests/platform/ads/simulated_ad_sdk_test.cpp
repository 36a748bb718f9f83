/*
 * Steps an engine at 60 frames a second with a SimulatedAdSdk on it and checks what ads answer,
 * when they answer and which presses they take. Calls such as initialize(), loadAd() and show()
 * return first, and their callbacks arrive in later engine steps, so the tests check once right
 * after the call and again after run(). useMode() has to come first, as it creates the SDK the ads
 * are made from. The FullScreen tests run once for interstitial and once for rewarded ads,
 * starting with an ad that has just been shown.
 */
#include "platform/ads/simulated_ad_sdk.h"

#include <gtest/gtest.h>

#include "platform/engine/input.h"

namespace sh {
namespace {

constexpr double kFrame = 1.0 / 60;

class SimulatedAds : public ::testing::Test {
  protected:
    // Declared before the engine, which receives it on construction. Tests change its network
    // field to simulate the connection.
    std::shared_ptr<RecordedServices> device = std::make_shared<RecordedServices>();
    Engine engine{{.echoLog = false, .services = device}};
    // Declared after the engine it is built on, so it is destroyed first.
    std::unique_ptr<SimulatedAdSdk> sdk;

    // Without a mode the outcome of a load follows the device's network. The seed makes flaky runs
    // repeatable.
    void useMode(std::optional<AdFillMode> mode, uint64_t seed = 1) {
        sdk =
            std::make_unique<SimulatedAdSdk>(engine, SimulatedAdConfig{.mode = mode, .seed = seed});
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame. Without it a quotient just under a whole
        // number, say 23.999 for 0.4 s, would lose a frame.
        for (int i = 0, n = int(seconds / kFrame + 0.5); i < n; ++i) engine.step(kFrame);
    }
    // Journal of an ad's events.
    std::vector<std::string> events;
    template <class Ad>
    void listen(Ad& ad) {
        ad.onAdLoaded.attach(this, [this] { events.push_back("loaded"); });
        ad.onAdFailedToLoad.attach(
            this, [this](const std::string& m) { events.push_back("failed: " + m); });
        ad.onAdOpening.attach(this, [this] { events.push_back("opening"); });
        ad.onAdClosed.attach(this, [this] { events.push_back("closed"); });
    }
};

// The answer comes between 0.4 and 0.6 s. The second call is made while the first is still
// pending, and neither callback may be lost or run twice.
TEST_F(SimulatedAds, InitialisationCompletesLaterNeverInsideTheCall) {
    useMode(AdFillMode::Fill);
    int completions = 0;
    sdk->initialize([&] { ++completions; });
    sdk->initialize([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    run(0.4);
    EXPECT_EQ(completions, 0);
    run(0.2);
    EXPECT_EQ(completions, 2);  // each call completes once
}

TEST_F(SimulatedAds, LoadOutcomeAndLatencyFollowTheMode) {
    struct Case {
        std::optional<AdFillMode> mode;
        Reachability network;
        std::string event;
        double latency;
    };
    // The Offline case fails although the network is reachable, so a given mode outranks the
    // device's network. In the last two cases no mode is given and the network decides.
    const Case cases[] = {
        {AdFillMode::Fill, Reachability::ViaLocalAreaNetwork, "loaded", 1.0},
        {AdFillMode::NoFill, Reachability::ViaLocalAreaNetwork, "failed: No fill", 1.5},
        {AdFillMode::Offline, Reachability::ViaLocalAreaNetwork,
         "failed: Network error: the request timed out", 5.0},
        {std::nullopt, Reachability::ViaCarrierNetwork, "loaded", 1.0},
        {std::nullopt, Reachability::NotReachable, "failed: Network error: the request timed out",
         5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event + " after " + std::to_string(c.latency));
        device->network = c.network;
        useMode(c.mode);
        events.clear();
        // Lives for one round of the loop, so it is gone before useMode() replaces the SDK that
        // made it.
        auto ad = sdk->createInterstitial("unit-a");
        listen(*ad);
        ad->loadAd({});
        EXPECT_TRUE(events.empty());  // not inside the call
        // Brackets the latency to 0.1 s on either side: for 5.0 s nothing may have arrived at 4.9
        // s, and exactly one event at 5.1 s.
        run(c.latency - 0.1);
        EXPECT_TRUE(events.empty());
        run(0.2);
        EXPECT_EQ(events, (std::vector<std::string>{c.event}));
        EXPECT_EQ(ad->isLoaded(), c.event == "loaded");
    }
}

// Outcomes of a run of flaky loads, each started when the previous one answered.
std::vector<std::string> flakyRun(uint64_t seed) {
    // A fresh engine for each run starts the frame count anew, so outcomes of two runs can be
    // compared as strings.
    Engine engine({.echoLog = false});
    SimulatedAdSdk sdk(engine, {.mode = AdFillMode::Flaky, .seed = seed});
    std::vector<std::string> outcomes;
    auto ad = sdk.createRewarded("unit-r");
    ad->onAdLoaded.attach(
        &outcomes, [&] { outcomes.push_back("ok@" + std::to_string(engine.clock().frame)); });
    ad->onAdFailedToLoad.attach(&outcomes, [&](const std::string& m) {
        outcomes.push_back(m + "@" + std::to_string(engine.clock().frame));
    });
    for (int i = 0; i < 40; ++i) {
        // The count before the load tells when this load has answered. The stepping loop relies on
        // each load answering, with success or failure, or it would not end.
        const size_t before = outcomes.size();
        ad->loadAd({});
        while (outcomes.size() == before) engine.step(kFrame);
    }
    return outcomes;
}

TEST(SimulatedAdsFlaky, SameSeedSameRunAndBothOutcomesOccur) {
    const auto a = flakyRun(7);
    // The strings contain the frame of each answer, so the same seed must repeat the delays as
    // well as the outcomes.
    EXPECT_EQ(a, flakyRun(7));
    EXPECT_NE(a, flakyRun(8));
    const auto ok =
        std::count_if(a.begin(), a.end(), [](const auto& s) { return s.starts_with("ok@"); });
    EXPECT_GT(ok, 0);
    EXPECT_LT(ok, 40);
}

TEST_F(SimulatedAds, DestroyedOrReleasedAdsHearNothingMore) {
    useMode(AdFillMode::Fill);
    auto destroyed = sdk->createInterstitial("unit-a");
    listen(*destroyed);
    destroyed->loadAd({});
    // Destroyed while the load is pending: the object lives on, but its callbacks stay silent and
    // it does not become loaded. The rewarded ad below covers the other way out, where the object
    // itself is gone before the answer is due.
    destroyed->destroy();
    auto released = sdk->createRewarded("unit-r");
    released->onAdLoaded.attach(this, [this] { events.push_back("released loaded"); });
    released->loadAd({});
    released.reset();
    run(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(destroyed->isLoaded());
}

TEST_F(SimulatedAds, RequestsAreRecordedAndLoggedWithTheirFlags) {
    useMode(AdFillMode::Fill);
    auto banner = sdk->createBanner("unit-b", AdSize::SmartBanner, AdPosition::Top);
    banner->loadAd(AdRequestBuilder()
                       .addKeyword("game")
                       .addExtra("npa", "1")
                       .tagForChildDirectedTreatment(true)
                       .setMaxAdContentRating(AdContentRating::General)
                       .build());
    // The engine has not been stepped yet, so the request is recorded and logged within loadAd()
    // itself, before any answer.
    ASSERT_EQ(sdk->requests().size(), 1u);
    EXPECT_EQ(sdk->requests()[0].kind, AdKind::Banner);
    EXPECT_EQ(sdk->requests()[0].unitId, "unit-b");
    EXPECT_TRUE(
        engine.log().contains("[ads sdk] request banner unit=unit-b keywords=[game] "
                              "extras={npa=1} childDirected=yes maxContentRating=G"));
}

TEST_F(SimulatedAds, BannerIsAStripAtTheTopOnceLoadedUntilHidden) {
    useMode(AdFillMode::Fill);
    auto banner = sdk->createBanner("unit-b", AdSize::SmartBanner, AdPosition::Top);
    banner->loadAd({});
    EXPECT_TRUE(sdk->overlays().empty());
    run(1.1);
    ASSERT_EQ(sdk->overlays().size(), 1u);
    // The strip runs from y = 670 to 720 for a banner at the top, so y grows upwards. That is why
    // the press at y = 100 misses it and the one at 700 hits.
    EXPECT_EQ(sdk->overlays()[0].rect, (ScreenRect{0, 670, 1280, 50}));
    // Hiding takes the strip away but keeps the loaded ad, so show() brings it back at once
    // without another load.
    banner->hide();
    EXPECT_TRUE(sdk->overlays().empty());
    banner->show();
    EXPECT_EQ(sdk->overlays().size(), 1u);
    EXPECT_FALSE(sdk->press({640, 100}));  // below the strip: the game's
    EXPECT_TRUE(sdk->press({640, 700}));
    banner->destroy();
    EXPECT_TRUE(sdk->overlays().empty());
}

class FullScreen : public SimulatedAds, public ::testing::WithParamInterface<AdKind> {
  protected:
    void SetUp() override {
        useMode(AdFillMode::Fill);
        // Makes a showing ad set the engine's time scale to 0, so the ad's own timing has to run
        // on real time.
        sdk->setPauseAppWhileShowing(true);
        if (GetParam() == AdKind::Interstitial) {
            interstitial = sdk->createInterstitial("unit-i");
            listen(*interstitial);
            interstitial->loadAd({});
        } else {
            rewarded = sdk->createRewarded("unit-r");
            listen(*rewarded);
            rewarded->onUserEarnedReward.attach(
                this, [this](const Reward&) { events.push_back("reward"); });
            rewarded->loadAd({});
        }
        // Just past the load latency of 1 s, so the ad is ready to show.
        run(1.1);
        // Drops "loaded", so the tests' journal begins with "opening".
        events.clear();
        if (interstitial)
            interstitial->show();
        else
            rewarded->show();
    }
    // Exactly one of the two is set, depending on the parameter. As members of the derived class
    // they are destroyed before the SDK and the engine.
    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<RewardedAd> rewarded;
};

TEST_P(FullScreen, PausesTheGameTakesEveryPressAndClosesOnItsButton) {
    ASSERT_TRUE(sdk->fullScreenShowing());
    // The time scale changes inside show(), whereas "opening" needs the next step. Closing works
    // the same way: time scale 1 at once, "closed" a step later.
    EXPECT_EQ(engine.clock().timeScale, 0);
    engine.step(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"opening"}));
    EXPECT_FALSE(sdk->overlays().back().closeButton);
    EXPECT_TRUE(sdk->press({1240, 680}));  // the corner, before the button is there
    run(5);
    // A copy, since it is still used after presses that may change the SDK's overlays.
    const auto overlay = sdk->overlays().back();
    EXPECT_EQ(overlay.kind, GetParam());
    ASSERT_TRUE(overlay.closeButton);   // a parent can close it within 5 s
    EXPECT_TRUE(sdk->press({10, 10}));  // taken, but not a close
    EXPECT_TRUE(sdk->fullScreenShowing());
    // The middle of the button's rectangle is pressed, so the test does not depend on where the
    // button is placed.
    const ScreenRect b = *overlay.closeButton;
    EXPECT_TRUE(sdk->press({b.x + b.w / 2, b.y + b.h / 2}));
    EXPECT_FALSE(sdk->fullScreenShowing());
    EXPECT_EQ(engine.clock().timeScale, 1);
    engine.step(kFrame);
    EXPECT_EQ(events.back(), "closed");
    EXPECT_FALSE(sdk->press({10, 10}));
}

TEST_P(FullScreen, ClosesByItselfAfterItsRunAndIsShownOnlyOnce) {
    run(6.1);
    EXPECT_FALSE(sdk->fullScreenShowing());
    // The reward comes before "closed". Once shown, the ad no longer counts as loaded.
    const std::vector<std::string> expected =
        GetParam() == AdKind::Rewarded ? std::vector<std::string>{"opening", "reward", "closed"}
                                       : std::vector<std::string>{"opening", "closed"};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(interstitial ? interstitial->isLoaded() : rewarded->isLoaded());
}

TEST_P(FullScreen, TakesTheEnginesPressesSoTheGameSeesNone) {
    Input& input = engine.service<Input>();
    struct Press {
        Vec2 at;
        bool showingAfter;
    };
    // The first press hits the middle of the ad and leaves it open, the second hits the close
    // button, and the third lands where the ad was and belongs to the game again.
    const Press presses[] = {{{640, 360}, true}, {{1220, 660}, false}, {{640, 360}, false}};
    run(2.1);  // the close button is there
    for (const Press& p : presses) {
        // Read before the press, which may close the ad. The closing press and its release must
        // both stay hidden from the game, although the ad is gone by the time of the release.
        const bool adShown = sdk->fullScreenShowing();
        input.pointerPressed(p.at);
        engine.step(kFrame);
        EXPECT_EQ(input.pointerWentDown(), !adShown);  // the game sees only presses no ad took
        input.pointerReleased(p.at);
        engine.step(kFrame);
        EXPECT_EQ(input.pointerWentUp(), !adShown);
        EXPECT_EQ(sdk->fullScreenShowing(), p.showingAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullScreen,
                         ::testing::Values(AdKind::Interstitial, AdKind::Rewarded),
                         [](const auto& kind) { return std::string(toString(kind.param)); });

TEST_F(SimulatedAds, RewardedFailsToShowWhileAnotherAdShowsAndWhenNotLoaded) {
    useMode(AdFillMode::Fill);
    auto interstitial = sdk->createInterstitial("unit-i");
    auto rewarded = sdk->createRewarded("unit-r");
    std::vector<std::string> failures;
    rewarded->onAdFailedToShow.attach(this, [&](const std::string& m) { failures.push_back(m); });
    // Shown before any load was asked for. This failure arrives during the run below, ahead of the
    // second one.
    rewarded->show();
    EXPECT_TRUE(failures.empty());  // answered later
    interstitial->loadAd({});
    rewarded->loadAd({});
    run(1.1);
    ASSERT_EQ(failures.size(), 1u);
    interstitial->show();
    // Both ads are loaded by now, so the interstitial on screen is the one reason left to refuse.
    rewarded->show();
    engine.step(kFrame);
    EXPECT_EQ(failures, (std::vector<std::string>{"The ad is not ready",
                                                  "Another full-screen ad is already showing"}));
}

TEST_F(SimulatedAds, TheRewardedRunGoesOnInRealTimeWhileTheGameIsPaused) {
    useMode(AdFillMode::Fill);
    sdk->setPauseAppWhileShowing(true);
    auto rewarded = sdk->createRewarded("unit-r");
    int rewards = 0;
    rewarded->onUserEarnedReward.attach(this, [&](const Reward&) { ++rewards; });
    rewarded->loadAd({});
    run(1.1);
    const double gameTime = engine.clock().time;
    rewarded->show();
    // Long enough for the reward but short of the ad's end, so its overlay is still there to read
    // the label from. The game clock must not have moved in all that time.
    run(5.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_DOUBLE_EQ(engine.clock().time, gameTime);
    EXPECT_EQ(sdk->overlays().back().label, "Reward earned");
}

}  // namespace
}  // namespace sh
