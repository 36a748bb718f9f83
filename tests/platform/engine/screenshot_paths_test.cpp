/*
 * Checks in one table which requested names become a picture file inside the given folder and
 * which are refused.
 */
#include "platform/engine/screenshot_paths.h"

#include <gtest/gtest.h>

TEST(ScreenshotPaths, StayInsideTheFolderAndArePng) {
    struct Case {
        const char* folder;
        const char* requested;
        const char* file;  // "" when refused
    };
    const Case cases[] = {
        {"out", "menu.png", "out/menu.png"},
        {"out", "rooms/bedroom.png", "out/rooms/bedroom.png"},
        {"", "menu.png", ""},  // no folder given: no picture in the working folder
        {"out", "../menu.png", ""},
        {"out", "rooms/../../x.png", ""},
        {"out", "/tmp/x.png", ""},
        {"out", "notes.txt", ""},
        {"out", ".png", ""},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(sh::screenshotFile(c.folder, c.requested, why), c.file) << c.requested;
        // A reason is given exactly when the name is refused. "rooms/../../x.png" is refused
        // because it climbs out of the folder after entering a subfolder.
        EXPECT_EQ(why.empty(), *c.file != '\0') << c.requested;
    }
}
