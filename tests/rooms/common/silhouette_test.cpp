/*
 * Checks when an item counts as being on its silhouette, and which colours the silhouette goes
 * through. The tolerance tests are plain position arithmetic, with an engine only to carry the
 * play mode; the colour test steps frames, because lighting up takes time.
 */
#include "rooms/common/silhouette.h"

#include "access/play_modes.h"
#include "rooms/common/room_scene.h"

namespace game::test {
namespace {

TEST(Silhouette, PlacedStrictlyWithinTolerance) {
    const sh::Vec3 home{2, -1, 0};
    struct Case {
        sh::Vec3 item;
        bool placed;
    };
    // With home at (2, -1), 2.29 is 0.29 off and passes while 2.31 fails. The third case has z = 5
    // and still passes, so depth plays no part.
    const Case cases[] = {
        {{2, -1, 0}, true},      {{2.29f, -0.71f, 0}, true},  {{1.71f, -1.29f, 5}, true},
        {{2.31f, -1, 0}, false}, {{1.69f, -1, 0}, false},     {{2, -0.69f, 0}, false},
        {{2, -1.31f, 0}, false}, {{2.31f, -0.69f, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(onSilhouette(c.item, home), c.placed) << c.item.x << ", " << c.item.y;
    // Exactly 0.3 away is not close enough; 0.3f is the float the game compares with.
    EXPECT_FALSE(onSilhouette({home.x + kPlaceTolerance, home.y, 0}, home));
    EXPECT_FALSE(onSilhouette({home.x, home.y - kPlaceTolerance, 0}, home));
}

TEST(Silhouette, TheGentlerModePlacesFromTwiceAsFar) {
    sh::Engine engine({.echoLog = false});
    EXPECT_EQ(placeTolerance(engine), kPlaceTolerance);
    setPlayModesForRun(engine, {.gentle = true});
    EXPECT_EQ(placeTolerance(engine), kGentlePlaceTolerance);
    // Half a unit off on both axes is about 0.71 in a straight line, yet it passes where 0.61 on x
    // alone fails: each axis is compared separately.
    const sh::Vec3 home{2, -1, 0}, halfAway{2.5f, -1.5f, 0};
    EXPECT_FALSE(onSilhouette(halfAway, home));
    EXPECT_TRUE(onSilhouette(halfAway, home, placeTolerance(engine)));
    EXPECT_FALSE(onSilhouette({2.61f, -1, 0}, home, placeTolerance(engine)));
}

using SilhouetteColours = RoomScene;

TEST_F(SilhouetteColours, ShadowHiddenAndLitOverOneSecond) {
    const sh::ObjectRef sil = sprite(silhouetteName("teddy"), {}, kSilhouetteHidden);
    EXPECT_EQ(sil.name(), "teddy_a");
    showShadow(sil);
    EXPECT_EQ(colorOf(sil), (sh::Color{0, 0, 0, 0.5f}));
    showShadow(sil, 0.3f);
    EXPECT_EQ(colorOf(sil), (sh::Color{0, 0, 0, 0.3f}));
    hideSilhouette(sil);
    EXPECT_EQ(colorOf(sil), kSilhouetteHidden);

    // About halfway through the fade after 31 frames, fully lit after 61.
    lightUp(sil);
    step(31);
    EXPECT_GT(colorOf(sil).a, 0.4f);
    EXPECT_LT(colorOf(sil).a, 0.6f);
    step(30);
    EXPECT_EQ(colorOf(sil), (sh::Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace game::test
