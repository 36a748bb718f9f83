/*
 * Drives the ad service against a simulated SDK and checks what it asks for, what is on screen and
 * what it logs. The usual path is to create the service, initialise it, step frames until its
 * first ads are requested or loaded, then show, close or fail them and count the new requests. SDK
 * events reach the service as the engine is stepped, so many checks first run a frame. The SDK's
 * mode must be chosen before the service is initialised, as the requests are read from the SDK
 * installed last.
 */
#include "ads/mob_ads_network.h"

#include <climits>

#include "ads/ad_choice.h"
#include "ads_fixture.h"

namespace game::test {
namespace {

using sh::AdKind;
using Strings = std::vector<std::string>;

class AdService : public AdsFixture {
  protected:
    void SetUp() override { useMode(sh::AdFillMode::Fill); }
    // Returns as soon as the service is initialised: the first ads have been requested by then but
    // need not be loaded, so tests that show one wait for isLoaded first.
    MobAdsNetwork& initialised(std::vector<std::string> units = {"int-0", "int-1", "int-2"}) {
        MobAdsNetwork& s = makeService(std::move(units));
        s.initializeAds();
        runUntil([&] { return s.initialized; });
        return s;
    }
    // An ad closed early must move neither count, so tests check both.
    int successes = 0, failures = 0;
    void showRewarded(MobAdsNetwork& s) {
        s.showRewardedAd([this] { ++successes; }, [this] { ++failures; });
    }
};

// Follows the rotation through five requests: initialisation takes int-0, the explicit load int-1,
// closing the ad int-2, the offline load wraps round to int-0, and its failure moves on to int-1,
// leaving the counter at 1.
TEST_F(AdService, InterstitialsRotateThroughThreeUnitsOnLoadCloseAndFailure) {
    useMode(std::nullopt);  // fill while reachable, offline otherwise
    MobAdsNetwork& s = initialised();
    EXPECT_EQ(requestedUnits(AdKind::Interstitial), (Strings{"int-0"}));
    EXPECT_EQ(s.interstitialCounter, 0);
    s.loadInterstitial();
    runUntil([&] { return s.interstitial()->isLoaded(); });
    s.showInterstitial();
    run(2.1);
    pressClose();
    // Taken before the step, because the close is handled in the next frame; the new request must
    // carry exactly that frame's time.
    const double closedAt = engine.clock().realTime;
    engine.step(kFrame);
    EXPECT_TRUE(engine.log().contains("HandleInterstitialClosed event received"));
    ASSERT_EQ(requestCount(AdKind::Interstitial), 3u);
    EXPECT_NEAR(sdk->requests().back().realTime, closedAt + kFrame, 1e-9);  // in the same frame

    device->network = sh::Reachability::NotReachable;
    s.loadInterstitial();
    const double failingFrom = sdk->requests().back().realTime;
    runUntil([&] { return requestCount(AdKind::Interstitial) == 5; });
    EXPECT_EQ(requestedUnits(AdKind::Interstitial),
              (Strings{"int-0", "int-1", "int-2", "int-0", "int-1"}));
    // The offline load times out after 5 seconds and the next request follows at once, so the two
    // lie 5 seconds apart, give or take a frame.
    EXPECT_NEAR(sdk->requests().back().realTime - failingFrom, 5.0,
                kFrame);  // at the failure, no delay
    EXPECT_TRUE(
        engine.log().contains("HandleInterstitialFailedToLoad event received with message: Network "
                              "error: the request timed out"));
    EXPECT_EQ(s.interstitialCounter, 1);
}

TEST_F(AdService, AnIndexOutsideTheListMovesTheRotationOn) {
    struct Case {
        int32_t counter;
        int32_t id;
        std::string unit;
    };
    // With three units the valid indexes are 0 to 2. Any other id moves the counter on by one:
    // from 0 to int-1, and from 2 round to int-0. A counter that is itself out of range, such as
    // INT_MAX or -9, must end at int-0 without overflowing.
    const Case cases[] = {{0, -1, "int-1"},
                          {0, 3, "int-1"},
                          {2, INT_MAX, "int-0"},
                          {INT_MAX, 7, "int-0"},
                          {-9, -1, "int-0"}};
    MobAdsNetwork& s = initialised();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.counter) + " / " + std::to_string(c.id));
        s.interstitialCounter = c.counter;
        s.loadInterstitial(c.id);
        EXPECT_EQ(requestedUnits(AdKind::Interstitial).back(), c.unit);
    }
}

// Initialisation and both explicit calls meet the empty list, yet one line is logged for all of
// them.
TEST_F(AdService, AnEmptyUnitListLoadsNothingAndReportsOnce) {
    MobAdsNetwork& s = initialised({});
    s.loadInterstitial();
    s.loadInterstitial(0);
    s.showInterstitial();
    run(1);
    EXPECT_EQ(requestCount(AdKind::Interstitial), 0u);
    EXPECT_EQ(logLinesWith("InterstitialIds of MobAdsNetwork on 'AdsService' is empty"), 1u);
    EXPECT_EQ(requestCount(AdKind::Banner), 1u);  // the rest of the service works
}

TEST_F(AdService, RewardedSuccessRunsTheSuccessActionAndLoadsANewAd) {
    MobAdsNetwork& s = initialised();
    runUntil([&] { return s.rewardedAd()->isLoaded(); });
    showRewarded(s);
    runUntil([&] { return !sdk->fullScreenShowing(); });
    // One more frame lets the service handle the closing, which is what asks for the second
    // rewarded ad.
    engine.step(kFrame);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(requestCount(AdKind::Rewarded), 2u);
    EXPECT_TRUE(engine.log().contains("RewardedAdOpening event received"));
    EXPECT_TRUE(engine.log().contains("RewardedAdClosed event received"));
}

TEST_F(AdService, RewardedThatFailsToShowRunsTheFailActionAndReloads) {
    MobAdsNetwork& s = initialised();
    runUntil([&] { return s.rewardedAd()->isLoaded() && s.interstitial()->isLoaded(); });
    // The interstitial takes the screen first, so the loaded rewarded ad is refused by the SDK.
    // The failure arrives as an event, hence the step before the counts are checked.
    s.showInterstitial();
    showRewarded(s);
    engine.step(kFrame);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(requestCount(AdKind::Rewarded), 2u);
    EXPECT_EQ(engine.log().lines().back().text,
              "RewardedAdFailedToShow event received with message: Another full-screen ad is "
              "already showing");
}

TEST_F(AdService, RewardedNotReadyFailsAtOnceAndALaterCallCanSucceed) {
    MobAdsNetwork& s = initialised();
    // The rewarded ad has been requested but is not loaded yet, so the fail action runs within the
    // call, with no step between.
    showRewarded(s);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(engine.log().lines().back().text, "Rewarded ad is not ready yet");
    runUntil([&] { return s.rewardedAd()->isLoaded(); });
    // The early call must not start a second load, so the count is still the one from
    // initialisation.
    EXPECT_EQ(requestCount(AdKind::Rewarded), 1u);  // the load went on
    showRewarded(s);
    // Long enough for the ad to play until its reward.
    run(6.2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
}

TEST_F(AdService, RewardedClosedEarlyRunsNeitherActionAndReloads) {
    MobAdsNetwork& s = initialised();
    runUntil([&] { return s.rewardedAd()->isLoaded(); });
    showRewarded(s);
    // Three seconds is too short to earn the reward; the 7 seconds after the close would show one
    // that came late.
    run(3);
    pressClose();
    run(7);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(requestCount(AdKind::Rewarded), 2u);
}

TEST_F(AdService, BeforeInitialisationShowsDoNothingAndRewardedFailsSilently) {
    MobAdsNetwork& s = makeService();
    engine.step(kFrame);
    // Counted after the first step, since creating the service logs its package name; from here on
    // not one line may be added.
    const size_t lines = engine.log().lines().size();
    s.showBanner();
    s.hideBanner();
    s.showInterstitial();
    showRewarded(s);
    run(1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(sdk->requests().empty());
    EXPECT_TRUE(sdk->overlays().empty());
    EXPECT_EQ(engine.log().lines().size(), lines);
}

// Ads off by the settings: every call the game makes asks the SDK for nothing, and the corner's
// switch cannot turn them on.
TEST_F(AdService, WithAdsOffNothingIsAskedOfTheSdk) {
    // Set before the service exists, so that even its creation runs with ads off.
    engine.service<AdChoice>().allowed = false;
    MobAdsNetwork& s = makeService();
    engine.step(kFrame);
    const size_t from = engine.log().lines().size();
    s.initializeAds();
    s.loadBanner();
    s.loadInterstitial();
    s.loadInterstitial(1);
    s.createAndLoadRewardedAd();
    s.showBanner();
    s.showInterstitial();
    showRewarded(s);
    switchAds(engine, true);
    // Long enough for a delayed load or a retry to show itself.
    run(10);
    EXPECT_FALSE(adsOn(engine));
    EXPECT_FALSE(s.initialized);
    EXPECT_TRUE(sdk->requests().empty());
    EXPECT_TRUE(sdk->overlays().empty());
    EXPECT_EQ(logLinesWith("[ads sdk]", from), 0u);
    EXPECT_EQ(failures, 1) << "the rewarded caller hears of it";
}

// The grown-ups' switch mid-run: off drops the banner on screen and what was loaded; on loads
// them again. The choice is kept for the next launch.
TEST_F(AdService, TheCornersSwitchDropsEveryAdAndLoadsThemAgain) {
    MobAdsNetwork& s = initialised();
    runUntil([&] { return !sdk->overlays().empty() && s.interstitial()->isLoaded(); });
    switchAds(engine, false);
    EXPECT_EQ(engine.prefs().get("AdsOff"), 1);
    EXPECT_TRUE(sdk->overlays().empty());
    // The loaded ad is gone, not just hidden, so a pointer got from interstitial() must not be
    // kept across the switch.
    EXPECT_EQ(s.interstitial(), nullptr);
    const size_t requests = sdk->requests().size();
    s.loadInterstitial();
    s.showInterstitial();
    run(10);
    EXPECT_EQ(sdk->requests().size(), requests);
    EXPECT_FALSE(sdk->fullScreenShowing());

    switchAds(engine, true);
    // Turning ads on removes the key instead of storing 0, so an absent key means on.
    EXPECT_FALSE(engine.prefs().has("AdsOff"));
    runUntil([&] { return !sdk->overlays().empty() && s.interstitial()->isLoaded(); });
    // One request from initialisation and one from switching on; the load asked for while ads were
    // off adds none.
    EXPECT_EQ(requestCount(AdKind::Interstitial), 2u);
}

TEST_F(AdService, InterstitialShownTooEarlyIsNotShownWhenItArrives) {
    MobAdsNetwork& s = initialised();
    // Called before the ad has loaded. The wish is not remembered, so the half second after
    // loading must pass with nothing on screen.
    s.showInterstitial();
    runUntil([&] { return s.interstitial()->isLoaded(); });
    run(0.5);
    EXPECT_FALSE(sdk->fullScreenShowing());
}

TEST_F(AdService, BannerShowsAtTheTopAndHides) {
    MobAdsNetwork& s = initialised();
    runUntil([&] { return !sdk->overlays().empty(); });  // a loaded banner is visible by default
    EXPECT_EQ(sdk->overlays()[0].kind, AdKind::Banner);
    EXPECT_TRUE(engine.log().contains("HandleAdLoaded event received"));
    // Hiding and showing are checked with no step between, so both must take effect within the
    // call.
    s.hideBanner();
    EXPECT_TRUE(sdk->overlays().empty());
    s.showBanner();
    EXPECT_EQ(sdk->overlays().size(), 1u);
}

TEST_F(AdService, RequestsAskForNonPersonalisedAdsUnlessConsentIsOne) {
    struct Case {
        std::optional<int32_t> consent;
        bool npa;
    };
    // The order matters: the absent case must come first, because later cases store a value and
    // none removes it. Only a stored 1 turns the "npa" extra off; 0, 2 and a missing value all
    // keep it.
    const Case cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, true}};
    MobAdsNetwork& s = makeService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consent ? std::to_string(*c.consent) : "absent");
        if (c.consent) engine.prefs().set("ConsentSet", *c.consent);
        const sh::AdRequest r = s.createAdRequest();
        EXPECT_EQ(r.hasExtra("npa"), c.npa);
        if (c.npa) {
            EXPECT_EQ(r.extras.at("npa"), "1");
        }
        EXPECT_EQ(r.keywords, (Strings{"game"}));
        EXPECT_TRUE(r.childDirected);  // whatever the consent
        EXPECT_EQ(r.maxContentRating, sh::AdContentRating::General);
    }
}

TEST_F(AdService, ConsentChangedAfterInitialisationReachesRequestsButNotThePartner) {
    engine.prefs().set("ConsentSet", 0);
    MobAdsNetwork& s = initialised();
    EXPECT_TRUE(sdk->requests().back().request.hasExtra("npa"));
    engine.prefs().set("ConsentSet", 1);
    s.initializeAds();  // already initialised: nothing
    run(1);
    s.loadInterstitial();
    EXPECT_FALSE(sdk->requests().back().request.hasExtra("npa"));
    // The partner got its answer at initialisation, when consent was 0. The second initializeAds
    // does nothing, so it still holds false although new requests already follow the changed
    // setting.
    EXPECT_EQ(sdk->mediationConsent(), false);
    EXPECT_EQ(engine.log().count("[ads sdk] initialize"), 1u);
}

TEST_F(AdService, SecondInitialisationBeforeTheAnswerTakesTheNewConsentAndCompletesTwice) {
    useMode(sh::AdFillMode::Offline);
    MobAdsNetwork& s = makeService();
    s.initializeAds();
    engine.prefs().set("ConsentSet", 1);
    s.initializeAds();
    // The first initialisation has not been answered yet, so the second is passed on to the SDK
    // together with the new consent.
    EXPECT_EQ(sdk->mediationConsent(), true);
    run(10);
    EXPECT_EQ(engine.log().count("[ads sdk] initialization complete"), 2u);
    // Both completions load; the replaced ads then go quiet, so failures start one chain each.
    EXPECT_EQ(requestCount(AdKind::Banner), 2u);
    // Two completions make two requests, and the surviving ad's time-out after 5 seconds makes the
    // third. A replaced ad that still retried would make it four; the next regular retry falls
    // after the 10 seconds.
    EXPECT_EQ(requestCount(AdKind::Interstitial), 3u);
    EXPECT_EQ(requestCount(AdKind::Rewarded), 3u);
    EXPECT_TRUE(sdk->pauseAppWhileShowing());
}

TEST_F(AdService, TheSecondServiceIsDestroyedAsItIsCreated) {
    // The inner function keeps its own copy of the name, since it is called when the scene loads,
    // after this helper has returned.
    const auto serviceScene = [](std::string package) {
        return [package](sh::Engine& e) {
            e.createObject("AdsService").addComponent<MobAdsNetwork>()->PackageName = package;
        };
    };
    engine.registerScene({"First", "", serviceScene("first")});
    engine.registerScene({"Second", "", serviceScene("second")});
    ASSERT_TRUE(engine.loadSceneNow("First"));
    MobAdsNetwork* first = MobAdsNetwork::instance(engine).get();
    ASSERT_NE(first, nullptr);
    first->InterstitialIds = {"int-0"};
    first->initializeAds();
    run(2);
    sh::BannerAd* banner = first->bannerView();
    ASSERT_NE(banner, nullptr);
    engine.loadScene("Second");
    // Gives the requested scene change time to happen, unlike loadSceneNow above, whose result is
    // used at once.
    run(0.5);
    EXPECT_EQ(MobAdsNetwork::instance(engine).get(), first);
    EXPECT_EQ(first->bannerView(), banner);
    // The first service outlives its scene and the second scene's copy is gone, so a single object
    // is left.
    EXPECT_EQ(engine.objectCount(), 1u);
    EXPECT_TRUE(engine.log().contains("Package Name IS :first"));
    EXPECT_FALSE(engine.log().contains("Package Name IS :second"));
}

TEST_F(AdService, CreationReportsThePackageNameUnlessAlreadyInitialised) {
    MobAdsNetwork& unnamed = makeService();
    // Emptied before the first step, which is when the service checks and reports its name.
    unnamed.PackageName = "";
    engine.step(kFrame);
    EXPECT_EQ(engine.log().errorCount(), 1u);
    EXPECT_EQ(engine.log().lines().back().text, "Enter a valid package name in inspector view!");
    unnamed.initializeAds();
    run(1);
    const size_t lines = engine.log().lines().size();
    makeService();  // destroyed at once, and the instance is initialised anyway
    run(0.1);
    EXPECT_EQ(logLinesWith("Package Name IS :", lines), 0u);
}

TEST_F(AdService, OfflineRetriesAtTheSdkPaceWithoutSpinning) {
    useMode(sh::AdFillMode::Offline);
    MobAdsNetwork& s = makeService();
    s.initializeAds();
    const uint64_t frames = engine.clock().frame;
    run(60);
    // 60 seconds at 60 frames a second are 3600 frames, so the retries neither add frames nor hold
    // them up.
    EXPECT_EQ(engine.clock().frame - frames, 3600u);
    EXPECT_FALSE(s.interstitial()->isLoaded());
    // One load at a time for each kind, one every 5 s time-out; the banner is not retried.
    EXPECT_GE(requestCount(AdKind::Interstitial), 11u);
    EXPECT_LE(requestCount(AdKind::Interstitial), 12u);
    EXPECT_GE(requestCount(AdKind::Rewarded), 11u);
    EXPECT_LE(requestCount(AdKind::Rewarded), 12u);
    EXPECT_EQ(requestCount(AdKind::Banner), 1u);
    EXPECT_TRUE(
        engine.log().contains("RewardedAdFailedToLoad event received with message: Network error: "
                              "the request timed out"));
    EXPECT_TRUE(
        engine.log().contains("HandleFailedToReceiveAd event received with message: Network error: "
                              "the request timed out"));
}

// In the second case every character with a meaning in a query is escaped: the space becomes %20,
// & %26, = %3D, / %2F and # %23, and the accented letter becomes its two UTF-8 bytes, %C3%A9. Left
// as it is, & would end the id and # would cut the address short.
TEST_F(AdService, RateUsOpensTheStorePageWithThePackageAsAQueryValue) {
    const std::pair<std::string, std::string> cases[] = {
        {"house.sparkle.game", "market://details?id=house.sparkle.game"},
        {"a b&c=d/#\xc3\xa9", "market://details?id=a%20b%26c%3Dd%2F%23%C3%A9"},
    };
    MobAdsNetwork& s = makeService();
    for (const auto& [package, url] : cases) {
        s.PackageName = package;
        engine.callHandler(s.object(), "RateUs");
        EXPECT_EQ(device->openedUrls.back(), url);
    }
}

TEST_F(AdService, EventsForAServiceThatIsGoneAreLoggedFaults) {
    MobAdsNetwork& s = makeService();
    s.initializeAds();
    // Destroyed before the SDK has answered, so the completion event finds no service: it is
    // logged once and no ad is loaded.
    s.object().destroy();
    run(1);
    EXPECT_EQ(logLinesWith("scene fault: ad event on missing MobAdsNetwork"), 1u);
    EXPECT_TRUE(sdk->requests().empty());
}

TEST_F(AdService, CallersWithoutAServiceGetALoggedFault) {
    // No service was created in this test, so the action must be skipped and one error logged.
    MobAdsNetwork::instance(engine).with([](MobAdsNetwork& s) { s.showBanner(); });
    EXPECT_EQ(engine.log().errorCount(), 1u);
}

}  // namespace
}  // namespace game::test
