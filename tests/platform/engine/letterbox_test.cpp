/*
 * Checks the scale and bars that fit a 1280 by 720 view into an output, and that two opposite
 * corners map to view points with y going up.
 */
#include "platform/engine/letterbox.h"

#include <gtest/gtest.h>

TEST(Letterbox, FitsTheViewAndMapsOutputPointsToViewPoints) {
    struct Case {
        int w, h;
        float x, y, scale;
    };
    // For 800 by 800 the scale is the smaller of 800/1280 and 800/720, so 0.625; the view is then
    // 450 high, leaving (800 - 450) / 2 = 175 above it.
    const Case cases[] = {
        {1280, 720, 0, 0, 1},
        {2560, 1440, 0, 0, 2},
        {800, 800, 0, 175, 0.625f},  // bars above and below
        {2000, 720, 360, 0, 1},      // bars on the sides
    };
    for (const Case& c : cases) {
        const sh::Letterbox b = sh::Letterbox::fit(c.w, c.h, 1280, 720);
        EXPECT_FLOAT_EQ(b.x, c.x);
        EXPECT_FLOAT_EQ(b.y, c.y);
        EXPECT_FLOAT_EQ(b.scale, c.scale);
        float vx = 0, vy = 0;
        b.toView(b.x, b.y, 720, vx, vy);  // top-left of the view is (0, 720) in view points
        EXPECT_FLOAT_EQ(vx, 0);
        EXPECT_FLOAT_EQ(vy, 720);
        b.toView(b.x + b.width, b.y + b.height, 720, vx, vy);
        EXPECT_FLOAT_EQ(vx, 1280);
        EXPECT_NEAR(vy, 0, 1e-3);
    }
}
