#include "platform/sdl/window_size.h"

#include <gtest/gtest.h>

TEST(WindowSize, TheFirstWindowFitsTheScreenWithItsFrameAndKeepsTheViewsShape) {
    struct Case {
        int usableW, usableH;
        int width, height;
    };
    const Case cases[] = {
        {1920, 1080, 1280, 720},  // room enough: the design size
        {1280, 720, 1166, 656},   // the frame and title bar must fit too
        {1024, 768, 992, 558},    // narrow screen: the width decides
        {400, 300, 480, 270},     // never below the smallest usable size
    };
    for (const Case& c : cases) {
        const sh::WindowSize s = sh::firstWindowSize(1280, 720, c.usableW, c.usableH);
        EXPECT_EQ(s.width, c.width) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(s.height, c.height) << c.usableW << "x" << c.usableH;
    }
}
