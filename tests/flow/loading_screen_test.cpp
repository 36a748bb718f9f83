/*
 * Plays the way from the menu through the room selection into a room, and checks the wait before
 * the next button, the requests for adverts with their counter, and the rooms that next may open.
 * The chosen room's number travels in the game manager's selectionButtons: a tap on a room card
 * sets it, or a test writes it directly before calling the handler.
 */
#include "flow/loading_screen.h"

#include "flow/game_manager.h"
#include "flow/room_list.h"
#include "flow_fixture.h"

namespace game::test {
namespace {

using LoadingTest = FlowFixture;

TEST_F(LoadingTest, TheWholePathFromPlayToTheStudy) {
    start("MainMenu");
    run(1.5);
    tap(engine.find("playButton"));
    ASSERT_EQ(engine.activeSceneName(), "Selection");
    tap(engine.find("room2"));
    ASSERT_EQ(engine.activeSceneName(), "Loading");
    EXPECT_EQ(GameManager::instance(engine).selectionButtons, 2);
    EXPECT_TRUE(engine.find("loadingad").activeSelf());
    EXPECT_FALSE(engine.find("loading").activeSelf());

    run(2.5);
    EXPECT_FALSE(engine.find("nextButton").activeSelf()) << "the wait is 3 s";
    EXPECT_FALSE(engine.log().contains("show next button"));
    // Together with the 2.5 s above this makes exactly the 3 s wait.
    run(0.5);
    EXPECT_TRUE(engine.find("nextButton").activeSelf());
    EXPECT_TRUE(engine.log().contains("show next button"));
    waitForAds();
    tap(engine.find("nextButton"));
    EXPECT_EQ(engine.activeSceneName(), "Study");
}

TEST_F(LoadingTest, FiveVisitsAskForFiveInterstitialsWhileTheCounterRunsOneTwoThreeZeroOne) {
    start("MainMenu");
    run(2);  // the ads are initialised and the first interstitial has loaded
    // Counted after start-up, so that the first interstitial's own request is not taken for a
    // visit's.
    const size_t before = interstitialRequests();
    std::vector<int32_t> counts;
    for (int visit = 0; visit < 5; ++visit) {
        start("Loading");
        run(3);
        waitForAds();
        counts.push_back(LoadingScreen::adCount(engine));
        EXPECT_EQ(interstitialRequests(), before + size_t(visit) + 1) << "visit " << visit;
    }
    // The counter wraps from 3 to 0, yet the visit that leaves it at 0 asks for an interstitial
    // like the others.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 0, 1}));
    EXPECT_EQ(logLinesWith("[ads sdk] show interstitial"), 5u);
}

TEST_F(LoadingTest, WithoutNetworkTheOtherPictureShowsAndTheAdCallsAreMadeAllTheSame) {
    device.network = sh::Reachability::NotReachable;
    start("MainMenu");
    run(1);
    const size_t before = interstitialRequests();
    start("Loading");
    EXPECT_TRUE(engine.find("loading").activeSelf());
    EXPECT_FALSE(engine.find("loadingad").activeSelf());
    run(3);
    EXPECT_TRUE(engine.find("nextButton").activeSelf());
    EXPECT_EQ(interstitialRequests(), before + 1);
    EXPECT_EQ(LoadingScreen::adCount(engine), 1);
}

TEST_F(LoadingTest, NextOpensTheRoomByNumberAndIgnoresAnyOther) {
    const int32_t count = int32_t(rooms(engine).size());
    ASSERT_GE(count, 4);
    // The number count + 1 belongs to no room only while the rooms are numbered from 1 without
    // gaps.
    std::vector<std::pair<int32_t, std::string>> cases = {
        {1, "Bedroom"}, {2, "Study"},           {3, "Kitchen"}, {4, "Living"},
        {0, "Loading"}, {count + 1, "Loading"}, {-1, "Loading"}};
    // Rooms beyond the four written out are tested as soon as they are in the list.
    for (const Room& room : rooms(engine)) cases.emplace_back(room.number, room.scene);
    for (const auto& [room, expected] : cases) {
        start("Loading");
        GameManager::instance(engine).selectionButtons = room;
        engine.callHandler(engine.find("Loading"), "next");
        engine.step(kFrame);
        EXPECT_EQ(engine.activeSceneName(), expected) << "room " << room;
    }
}

}  // namespace
}  // namespace game::test
