/*
 * Gives argument lists to parseOptions and checks the options and the error text in its
 * ParseResult. A second argument stands for what the settings files said, and the switches are
 * applied over it in order; without it, parsing starts from the defaults. Optional fields such as
 * fullscreen and ads stay empty until something sets them, so "not said" can be told from "no".
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Options, WindowSoundAndQuitSwitchesAreReadOverWhatTheSettingsFilesSaid) {
    // All three values are ones a switch must be able to turn round, so the rows show both that
    // silence keeps them and that --windowed, --quit and --sound undo them.
    const Options files{.fullscreen = true, .noquit = true, .sound = false};
    struct Case {
        std::vector<std::string> args;
        std::optional<bool> fullscreen;
        bool noquit, sound;
    };
    const Case cases[] = {
        {{}, true, true, false},  // the files stand
        {{"--windowed"}, false, true, false},
        {{"--windowed", "--fullscreen"}, true, true, false},  // the last one counts
        {{"--quit", "--sound"}, true, false, true},           // a file's noquit and nosound undone
        {{"--sound", "--nosound"}, true, true, false},
    };
    for (const Case& c : cases) {
        const ParseResult r = parseOptions(c.args, files);
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.options.fullscreen, c.fullscreen) << c.args.size();
        EXPECT_EQ(r.options.noquit, c.noquit);
        EXPECT_EQ(r.options.sound, c.sound);
    }
    const Options plain = parseOptions({"--noquit", "--nosound", "--version"}).options;
    EXPECT_FALSE(plain.fullscreen.has_value()) << "a window unless asked";
    EXPECT_TRUE(plain.noquit);
    EXPECT_FALSE(plain.sound);
    EXPECT_TRUE(plain.version);
    EXPECT_FALSE(plain.fixedStep) << "real frame times unless asked";
    EXPECT_TRUE(parseOptions({"--fixed-step"}).options.fixedStep);
    EXPECT_TRUE(plain.pictureCache) << "pictures kept between runs unless asked";
    EXPECT_FALSE(parseOptions({"--no-cache"}).options.pictureCache);
}

TEST(Options, AdsAreOnOrOffOverTheFilesAndASimulatedModeMeansOn) {
    // The files say off, so a true below must come from the arguments.
    const Options off{.ads = false};
    struct Case {
        std::vector<std::string> args;
        std::optional<bool> ads;
        std::optional<sh::AdFillMode> mode;
    };
    // The mode is kept apart from on and off. "nofill" sets ads to true and the mode to NoFill; in
    // the last row "flaky" does the same, then "off" turns ads off but leaves the mode at Flaky.
    const Case cases[] = {
        {{}, false, std::nullopt},
        {{"--ads", "on"}, true, std::nullopt},
        {{"--ads", "off"}, false, std::nullopt},
        {{"--ads", "nofill"}, true, sh::AdFillMode::NoFill},
        {{"--ads", "flaky", "--ads", "off"}, false, sh::AdFillMode::Flaky},
    };
    for (const Case& c : cases) {
        const ParseResult r = parseOptions(c.args, off);
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.options.ads, c.ads) << c.args.size();
        EXPECT_EQ(r.options.adMode, c.mode) << c.args.size();
    }
    EXPECT_EQ(parseOptions({"--ads", "maybe"}).error,
              "--ads needs off, on, fill, nofill, offline or flaky, not 'maybe'");
    EXPECT_FALSE(parseOptions({}).options.verbose) << "a quiet terminal unless asked";
    EXPECT_TRUE(parseOptions({"--verbose"}).options.verbose);
}

TEST(Options, PlayModesAreLeftToTheStoredChoiceUnlessAsked) {
    const Options plain = parseOptions({}).options;
    EXPECT_FALSE(plain.playModes.taps || plain.playModes.gentle || plain.playModes.calm ||
                 plain.playModes.switchSeconds);
    const Options asked = parseOptions({"--taps", "--gentle", "--calm", "--switch", "3"}).options;
    EXPECT_EQ(asked.playModes.taps, true);
    EXPECT_EQ(asked.playModes.gentle, true);
    EXPECT_EQ(asked.playModes.calm, true);
    EXPECT_EQ(asked.playModes.switchSeconds, 3);
    // 0 is a choice of its own, meaning off, and is stored as 0 instead of being refused or
    // ignored.
    EXPECT_EQ(parseOptions({"--switch", "0"}).options.playModes.switchSeconds, 0);
    // 6 and -1 lie just outside the range, "two" is no number, and the empty text is an argument
    // that is there but says nothing; it is quoted back as ''.
    for (const char* wrong : {"6", "-1", "two", ""})
        EXPECT_EQ(parseOptions({"--switch", wrong}).error,
                  std::string("--switch needs 0 (off) or 1 to 5 seconds, not '") + wrong + "'");
}

TEST(Options, HelpNamesTheSettingsFilesAndAMistakeGetsOneLine) {
    const std::string help = usage();
    EXPECT_NE(help.find("sparkle-house/sparkle-house.conf for every user"), std::string::npos)
        << help;
    EXPECT_NE(help.find("settings.json"), std::string::npos) << help;
    EXPECT_EQ(parseOptions({"--fulscreen"}).error, "unknown option '--fulscreen'");
    EXPECT_EQ(usageHint().find('\n'), std::string::npos);
}

}  // namespace
}  // namespace app
