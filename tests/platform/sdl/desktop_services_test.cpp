/*
 * Checks which texts count as web links and what openUrl passes on to the system's opener. The
 * second test calls the real openUrl with a shell script found first on the PATH, so the PATH is
 * changed before the calls and put back after them. The opener works in its own process, so the
 * result is read from a file that the test polls.
 */
#include "platform/sdl/desktop_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "scratch_dir.h"

TEST(DesktopLinks, OnlyWebLinksGoToTheBrowser) {
    for (const char* yes : {"https://sparkle-house.example/store", "http://example.org/a?b=c"})
        EXPECT_TRUE(sh::isWebLink(yes)) << yes;
    // The refused texts include web schemes with no host, a link followed by a space and an
    // option, and a bare option that a command would not take as an address.
    for (const char* no :
         {"", "file:///etc/passwd", "https://", "https:///x", "javascript:alert(1)",
          "https://a.example/ -x", "ftp://a.example/", "--version"})
        EXPECT_FALSE(sh::isWebLink(no)) << no;
}

// The browser is whatever xdg-open starts; a stand-in on the PATH writes down what it was given.
TEST(DesktopLinks, AWebLinkGoesToTheSystemsOpenerAndAnotherNever) {
    const ScratchDir scratch;
    const std::string opener = scratch / "xdg-open";
    // Appending rather than overwriting keeps a line for every call, so a wrongly opened link
    // could not be hidden by the next one.
    std::ofstream(opener) << "#!/bin/sh\necho \"$@\" >> '" << (scratch / "opened") << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::string keptPath = path ? path : "";
    setenv("PATH", (scratch.path().string() + ":" + keptPath).c_str(), 1);
    sh::DesktopServices desktop;
    desktop.openUrl("file:///etc/passwd");
    desktop.openUrl("https://sparkle-house.example/store");
    setenv("PATH", keptPath.c_str(), 1);
    // Gives an empty text while the file does not exist yet, which the loop below takes as "not
    // written".
    const auto written = [&] {
        std::stringstream text;
        text << std::ifstream(scratch / "opened").rdbuf();
        return text.str();
    };
    for (int i = 0; i < 500 && written().empty(); ++i)  // the opener runs on its own
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // time for a second, wrong one
    EXPECT_EQ(written(), "https://sparkle-house.example/store\n");
}
