// The ad test panel played by script through the pointer path, with the simulated ad SDK: what
// the two counters show after every tap, and that every button reaches its handler.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_run.h"
#include "platform/engine/headless_runner.h"
#include "platform/engine/text_label.h"
#include "platform/script/player.h"
#include "platform/script/script.h"

namespace {

// Every text a label showed, each change once.
struct History {
    std::string object;
    std::vector<std::string> texts;
    // Meant to be called after every frame. Comparing with the last entry alone drops repeats but
    // keeps a return to an earlier text, such as "0" after "2". A failed assertion leaves this
    // method only, not the test that called it.
    void look(sh::Engine& engine) {
        const auto* label = engine.find(object).getComponent<sh::TextLabel>();
        ASSERT_NE(label, nullptr) << object;
        if (texts.empty() || texts.back() != label->text) texts.push_back(label->text);
    }
};

TEST(AdPanel, CountersFollowRewardsAndFailuresAndInitialiseResetsOnlyTheLabels) {
    sh::Engine engine({.echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    const auto& ads =
        e2e::setUpGame(engine, listed, sh::SimulatedAdConfig{.mode = sh::AdFillMode::Fill});
    ASSERT_TRUE(listed);
    ASSERT_TRUE(engine.loadSceneNow("AdTest"));

    auto parsed = sh::script::parse(e2e::readScript("ad_panel.play"), "ad_panel.play");
    ASSERT_TRUE(parsed.errors.empty())
        << parsed.errors.front().line << ": " << parsed.errors.front().message;
    sh::script::Player player(engine, parsed.script);
    History successes{"successCount"}, failures{"failCount"};
    // Starts with false, so back() always has an entry and the first frame with a banner adds
    // true.
    std::vector<bool> bannerShown{false};
    // The script acts before each step and the labels are read after it. A script still waiting
    // after 7,200 frames ends the loop unfinished, which the finished() check below reports.
    for (int frame = 0; player.beforeFrame() && frame < 60 * 120; ++frame) {
        engine.step(sh::kHeadlessFrameTime);
        successes.look(engine);
        failures.look(engine);
        bool banner = false;
        for (const auto& o : ads.overlays()) {
            banner |= o.kind == sh::AdKind::Banner;
            EXPECT_EQ(o.picture, "") << "the panel shows labelled test creatives: " << o.label;
        }
        if (banner != bannerShown.back()) bannerShown.push_back(banner);
    }
    ASSERT_FALSE(player.failed()) << player.failure();
    ASSERT_TRUE(player.finished()) << "the script ran out of frames";

    // The "3" after the second "0" shows that the reset touched only the label: the count behind
    // it stayed at 2, and the next reward made it 3, not 1.
    EXPECT_EQ(successes.texts, (std::vector<std::string>{"0", "1", "2", "0", "3"}));
    EXPECT_EQ(failures.texts, (std::vector<std::string>{"0", "1", "0"}));
    EXPECT_EQ(bannerShown, (std::vector<bool>{false, true, false, true}));  // loaded, hidden, shown
    // Four closes against a success count of 3: closing a rewarded ad does not by itself count as
    // a reward.
    EXPECT_EQ(engine.log().count("RewardedAdClosed event received"), 4u);
    EXPECT_EQ(engine.log().count("HandleInterstitialClosed event received"), 1u);
    for (const auto& line : engine.log().lines())
        EXPECT_NE(line.level, sh::LogLevel::Error) << line.text;
}

}  // namespace
