// The privacy link after the gate, as a parent meets it on a desktop: the game's own page, a
// file that exists, handed to the system's opener (here a stand-in that writes down its link).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "flow/parental_gate.h"
#include "game_run.h"
#include "platform/sdl/desktop_services.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(Links, ThePrivacyPageBehindTheGateOpensAsAPageOnThisMachine) {
    const ScratchDir scratch;
    const std::string bin = scratch / "bin";
    fs::create_directories(bin);
    std::ofstream(bin + "/xdg-open")
        << "#!/bin/sh\necho \"$1\" >> '" << (scratch / "opened") << "'\n";
    // A file written through a stream is not executable, and the opener could not be started
    // without this.
    fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string keptPath = path ? path : "";
    setenv("PATH", bin.c_str(), 1);

    auto desktop = std::make_shared<sh::DesktopServices>();
    desktop->pagesDir = SPARKLE_PAGES_DIR;
    // With no network the page must still open, since it is a local file.
    desktop->network = sh::Reachability::NotReachable;
    sh::Engine engine(
        {.seed = 2, .echoLog = false, .services = desktop, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    ASSERT_TRUE(listed);
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    ASSERT_TRUE(e2e::playScript(
        engine, "wait 1.5s\ntap privacyButton\nwait 0.5s\ntap weblinkButton\nwait 0.5s\n", "menu"));
    auto* gate = engine.find("gate").getComponent<game::ParentalGate>();
    ASSERT_NE(gate, nullptr);
    for (int round = 0; round < game::ParentalGate::kRounds; ++round) {
        int right = 1;
        while (gate->answerOn(right) != gate->right()) ++right;
        ASSERT_TRUE(
            e2e::playScript(engine, "tap tile" + std::to_string(right) + "\nwait 0.5s\n", "gate"));
    }
    // Reads the file afresh on each call and gives an empty string while it does not exist yet.
    const auto opened = [&] {
        std::stringstream text;
        text << std::ifstream(scratch / "opened").rdbuf();
        return text.str();
    };
    // Waits at most 500 times 10 ms, five seconds, and stops as soon as something is written.
    for (int i = 0; i < 500 && opened().empty(); ++i)  // the opener runs on its own
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", keptPath.c_str(), 1);

    const std::string link = opened();
    const fs::path page = fs::path(SPARKLE_PAGES_DIR) / "privacy.html";
    // Compares the whole file, so the link must be right and handed over exactly once; the newline
    // comes from echo.
    EXPECT_EQ(link, sh::fileUrl(page) + "\n");
    EXPECT_TRUE(fs::is_regular_file(page));
    std::stringstream html;
    html << std::ifstream(page).rdbuf();
    EXPECT_NE(html.str().find("<h1>Privacy policy</h1>"), std::string::npos);
    EXPECT_FALSE(engine.find("linkNotice").activeSelf());
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

}  // namespace
