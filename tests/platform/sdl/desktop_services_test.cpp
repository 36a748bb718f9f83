/*
 * Checks which addresses count as web links or as the game's own pages, then what opening one
 * really launches. The fixture points PATH at a scratch folder whose xdg-open appends its
 * arguments to a file, and the tests read that file back. The opener runs apart from the caller,
 * so the tests poll for its output before comparing.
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
    for (const char* no :
         {"", "file:///etc/passwd", "https://", "https:///x", "javascript:alert(1)",
          "https://a.example/ -x", "ftp://a.example/", "--version"})
        EXPECT_FALSE(sh::isWebLink(no)) << no;
}

TEST(DesktopLinks, TheGamesOwnPagesAreNamedPlainly) {
    for (const char* yes : {"pages/privacy.html", "pages/about-us2.html"})
        EXPECT_TRUE(sh::isGamePage(yes)) << yes;
    // Each entry breaks one rule: an empty name, a climb out of the folder, a subfolder, a capital
    // letter, a leading slash, another extension, a space.
    for (const char* no : {"pages/.html", "pages/../x.html", "pages/a/b.html", "pages/A.html",
                           "/pages/privacy.html", "pages/privacy.htm", "pages/x y.html"})
        EXPECT_FALSE(sh::isGamePage(no)) << no;
    // Slashes stay, while the space becomes %20 and the percent sign itself %25, so a%b is not
    // read as an escape.
    EXPECT_EQ(sh::fileUrl("/usr/share/sparkle house/pages/a%b.html"),
              "file:///usr/share/sparkle%20house/pages/a%25b.html");
}

// The browser is whatever xdg-open starts; a stand-in on the PATH writes down what it was given.
class DesktopOpener : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        // Copied because a later setenv may invalidate getenv's pointer; a null one cannot build a
        // string.
        keptPath = path ? path : "";
    }
    void TearDown() override { setenv("PATH", keptPath.c_str(), 1); }
    // The PATH holds a logging stand-in for xdg-open, or none at all.
    void useOpener(bool installed) {
        const std::string folder = scratch / "bin";
        std::filesystem::create_directories(folder);
        if (installed) {
            const std::string opener = folder + "/xdg-open";
            // Appending gives each launch its own line, so an unwanted second launch shows up too.
            std::ofstream(opener) << "#!/bin/sh\necho \"$@\" >> '" << (scratch / "opened") << "'\n";
            std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        }
        // Replaces PATH rather than extending it, which hides any xdg-open of the system; the
        // script still runs, as it names /bin/sh in full.
        setenv("PATH", folder.c_str(), 1);
    }
    std::string opened() const {
        std::stringstream text;
        // Before the opener has written, the file is missing and this yields an empty string.
        text << std::ifstream(scratch / "opened").rdbuf();
        return text.str();
    }
    // What the opener was given, once it has run (it runs on its own).
    std::string waitForOpened() const {
        // Waits at most 500 × 10 ms, about five seconds.
        for (int i = 0; i < 500 && opened().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // time for a second one
        return opened();
    }
    const ScratchDir scratch;
    std::string keptPath;
};

TEST_F(DesktopOpener, AWebLinkGoesToTheSystemsOpenerAndAnotherNever) {
    useOpener(true);
    sh::DesktopServices desktop;
    EXPECT_FALSE(desktop.openUrl("file:///etc/passwd"));
    EXPECT_TRUE(desktop.openUrl("https://sparkle-house.example/store"));
    // The exact match also proves that the refused file link launched nothing.
    EXPECT_EQ(waitForOpened(), "https://sparkle-house.example/store\n");
}

TEST_F(DesktopOpener, AGamePageOpensAsTheFileItIsAndAMissingOneNot) {
    useOpener(true);
    sh::DesktopServices desktop;
    desktop.pagesDir = SPARKLE_PAGES_DIR;
    // The name is well formed, so only the absent file can refuse it.
    EXPECT_FALSE(desktop.openUrl("pages/absent.html"));
    EXPECT_TRUE(desktop.openUrl("pages/privacy.html"));
    EXPECT_EQ(waitForOpened(),
              sh::fileUrl(std::filesystem::path(SPARKLE_PAGES_DIR) / "privacy.html") + "\n");
}

TEST_F(DesktopOpener, WithoutAnOpenerNothingIsOpenedAndTheCallerHearsOfIt) {
    useOpener(false);
    sh::DesktopServices desktop;
    desktop.pagesDir = SPARKLE_PAGES_DIR;
    EXPECT_FALSE(desktop.openUrl("https://example.org/"));
    EXPECT_FALSE(desktop.openUrl("pages/privacy.html"));
}
