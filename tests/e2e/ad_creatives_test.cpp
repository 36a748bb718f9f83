// Where ads are on, what a child sees is our own pictures, never a test label; the developers'
// ad test panel keeps its labelled test creatives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_run.h"
#include "platform/engine/screen_overlays.h"

namespace {

// Each call starts from an empty list, so the result is a snapshot of the overlays at that moment
// and must be taken again after a script has run on.
std::vector<sh::OverlayBox> drawnBoxes(sh::Engine& engine) {
    std::vector<sh::OverlayBox> boxes;
    engine.service<sh::ScreenOverlays>().collect(boxes);
    return boxes;
}

TEST(AdCreatives, TheChildSeesOurPicturesAndTheTestPanelItsLabels) {
    sh::Engine engine({.seed = 4, .echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed, sh::SimulatedAdConfig{.mode = sh::AdFillMode::Fill});
    ASSERT_TRUE(listed);  // the set-up draws the ads over the game, as the program's does
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    ASSERT_TRUE(e2e::playScript(engine,
                                "wait 1.5s\ntap playButton\nwait until scene Selection within 3s\n"
                                "wait 1.5s\n",
                                "menu"));
    const auto banner = drawnBoxes(engine);
    // Asserted, not just expected, because the lines below index both boxes: the strip comes first
    // and the picture after it.
    ASSERT_EQ(banner.size(), 2u) << "the strip and our picture in it";
    EXPECT_EQ(banner[1].picture, "ads/banner");
    EXPECT_LE(banner[1].w, banner[0].w);
    EXPECT_NEAR(banner[1].h, banner[0].h, 0.5) << "as high as the strip, its shape kept";

    ASSERT_TRUE(e2e::playScript(engine,
                                "tap bedroomButton\nwait until scene Loading within 3s\n"
                                "wait until log \"show next button\" within 4s\nwait 2.5s\n",
                                "loading"));
    // The flags gather over all the boxes, so their order and number do not matter, while the
    // check for "Test" must hold for every one of them.
    bool fullScreen = false, closeButton = false;
    for (const auto& box : drawnBoxes(engine)) {
        EXPECT_EQ(box.label.find("Test"), std::string::npos) << box.label;
        fullScreen |= box.picture == "ads/interstitial";
        closeButton |= box.label == "X";
    }
    EXPECT_TRUE(fullScreen);
    EXPECT_TRUE(closeButton) << "a grown-up can still close it";

    // In the same engine the rule now turns round: no box may have a picture, and one must carry
    // the banner's test label.
    ASSERT_TRUE(engine.loadSceneNow("AdTest"));
    ASSERT_TRUE(e2e::playScript(engine, "wait 4s\ntap bannerButton\nwait 0.5s\n", "panel"));
    bool labelled = false;
    for (const auto& box : drawnBoxes(engine)) {
        EXPECT_EQ(box.picture, "");
        labelled |= box.label == "Test ad: test-unit/banner";
    }
    EXPECT_TRUE(labelled);
}

}  // namespace
