/*
 * Writes small settings files into a ScratchDir, passes them to readConfigFile and checks both
 * results of the call: the Options it fills in place and the fault texts it returns. One Options
 * can go through several calls, so a later file is laid over an earlier one and a refused line
 * leaves the earlier value standing. Each fault begins with the file's path, so the tests build
 * the expected text from the path they wrote to.
 */
#include "app/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "scratch_dir.h"

namespace app {
namespace {

TEST(ConfigFile, TheUserFileOverridesTheSystemOneAndFaultyLinesAreNamedAndLeftOut) {
    const ScratchDir scratch;
    const std::string system = scratch / "system.conf", user = scratch / "user.conf";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before readConfigFile opens it; a named one could still hold the text in its buffer.
    std::ofstream(system) << "# set by the school\n"
                             "fullscreen = yes\n"
                             "noquit = yes   # the children must not quit\n"
                             "nosound = on\n";
    std::ofstream(user) << "noquit = no\n"
                           "volume = 3\n"
                           "fullscreen maybe\n"
                           "nosound = sometimes\n";
    Options o;
    EXPECT_TRUE(readConfigFile(system, o).empty());
    EXPECT_EQ(o.fullscreen, true);
    EXPECT_TRUE(o.noquit);
    // The key is the opposite of the field: "nosound = on" is stored as sound = false.
    EXPECT_FALSE(o.sound);
    const auto faults = readConfigFile(user, o);
    EXPECT_FALSE(o.noquit) << "the user's file comes last";
    EXPECT_EQ(o.fullscreen, true);
    EXPECT_FALSE(o.sound) << "a value that is not yes or no changes nothing";
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0], user +
                             ":2: unknown key 'volume' (fullscreen, noquit, nosound, taps, "
                             "gentle, calm, switch, ads)");
    EXPECT_EQ(faults[1], user + ":3: expected key = value");
    EXPECT_EQ(faults[2], user + ":4: nosound is yes or no");
}

// Parents write booleans as they are used to: any case of yes/no, true/false, on/off, 1/0.
TEST(ConfigFile, BooleansAreReadInAnyCaseAndAdsAreOnOrOff) {
    const ScratchDir scratch;
    // A row names just the field its line sets. The rest of expected keeps the defaults, so the
    // four comparisons below also show that the line left the other three alone.
    struct Case {
        const char* line;
        Options expected;
    };
    const Case cases[] = {
        {"fullscreen = Yes", {.fullscreen = true}},
        {"fullscreen = TRUE", {.fullscreen = true}},
        {"noquit = On", {.noquit = true}},
        {"nosound = YES", {.sound = false}},
        {"nosound = False", {.sound = true}},
        {"ads = off", {.ads = false}},
        {"ads = OFF", {.ads = false}},
        {"ads = on", {.ads = true}},
        {"ads = No", {.ads = false}},
    };
    for (const Case& c : cases) {
        const std::string file = scratch / "case.conf";
        std::ofstream(file) << c.line << "\n";
        Options o;
        EXPECT_TRUE(readConfigFile(file, o).empty()) << c.line;
        EXPECT_EQ(o.fullscreen, c.expected.fullscreen) << c.line;
        EXPECT_EQ(o.noquit, c.expected.noquit) << c.line;
        EXPECT_EQ(o.sound, c.expected.sound) << c.line;
        EXPECT_EQ(o.ads, c.expected.ads) << c.line;
    }
    const std::string file = scratch / "bad.conf";
    std::ofstream(file) << "ads = some\n";
    Options o;
    EXPECT_EQ(readConfigFile(file, o), std::vector<std::string>{file + ":1: ads is on or off"});
    // A refused value leaves ads unset, which is not the same as off.
    EXPECT_FALSE(o.ads.has_value());
}

TEST(ConfigFile, ThePlayModesAreYesOrNoAndTheSwitchIsNoOrSeconds) {
    const ScratchDir scratch;
    const std::string file = scratch / "modes.conf";
    std::ofstream(file) << "taps = yes\n"
                           "gentle = no\n"
                           "calm = on\n"
                           "switch = 2\n"
                           "switch = 7\n"
                           "switch = yes\n";
    Options o;
    const auto faults = readConfigFile(file, o);
    EXPECT_EQ(o.playModes.taps, true);
    EXPECT_EQ(o.playModes.gentle, false) << "said no: off for the run, whatever is stored";
    EXPECT_EQ(o.playModes.calm, true);
    EXPECT_EQ(o.playModes.switchSeconds, 2) << "the faulty lines change nothing";
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], file + ":5: switch is no or 1 to 5 seconds");
    // Opening the file again empties it first. o still holds 2 from the first reading, so the 0
    // below can only come from "off".
    std::ofstream(file) << "switch = off\n";
    EXPECT_TRUE(readConfigFile(file, o).empty());
    EXPECT_EQ(o.playModes.switchSeconds, 0);
}

TEST(ConfigFile, AMissingFileIsNoFaultAndAFolderIsLeftOut) {
    const ScratchDir scratch;
    Options o;
    EXPECT_TRUE(readConfigFile(scratch / "absent.conf", o).empty());
    EXPECT_EQ(readConfigFile(scratch.path().string(), o).size(), 1u);
    EXPECT_FALSE(o.fullscreen.has_value());
}

TEST(ConfigFile, AByteOrderMarkBeforeTheFirstKeyIsSkipped) {
    const ScratchDir scratch;
    const std::string file = scratch / "bom.conf";
    // The mark touches the key, so unless it is skipped the key would not match noquit. A hex
    // escape runs on over following hex digits: "n" ends it, but a key starting with a to f would
    // need a literal of its own.
    std::ofstream(file) << "\xEF\xBB\xBFnoquit = yes\n";
    Options o;
    EXPECT_TRUE(readConfigFile(file, o).empty());
    EXPECT_TRUE(o.noquit);
}

// A file of junk gives a screenful, a huge key is cut short, and what is no file of settings at
// all gives one line, each at once and in little memory.
TEST(ConfigFile, FaultsAreFewAndShortWhateverTheFileHolds) {
    const ScratchDir scratch;
    std::ofstream(scratch / "junk.conf") << [] {
        std::string junk;
        for (int i = 0; i < 100000; ++i) junk += "junk\n";
        return junk;
    }();
    std::ofstream(scratch / "longkey.conf") << std::string(500000, 'k') << " = yes\n";
    // One byte over the limit: 1 << 20 is 1,048,576. The text is a single comment line, so size
    // alone can be the fault.
    std::ofstream(scratch / "huge.conf") << std::string((1 << 20) + 1, '#');
    std::filesystem::create_symlink(scratch / "loop.conf", scratch / "loop.conf");
    // Opening a pipe for reading normally blocks until a writer comes, so the file's type has to
    // be checked first or this test would hang.
    ASSERT_EQ(mkfifo((scratch / "pipe.conf").c_str(), 0600), 0);
    // For the junk file, 10 faults are listed and the eleventh line counts the rest: 100,000 - 10
    // = 99,990.
    const struct {
        std::string file;
        size_t lines;
        std::string last;
    } cases[] = {{"junk.conf", 11, "junk.conf: and 99,990 more"},
                 {"huge.conf", 1, "huge.conf: is larger than 1 MB; left out"},
                 {"loop.conf", 1, "loop.conf: is a symbolic link loop; left out"},
                 {"pipe.conf", 1, "pipe.conf: is not a regular file; left out"}};
    for (const auto& c : cases) {
        Options o;
        const auto faults = readConfigFile(scratch / c.file, o);
        ASSERT_EQ(faults.size(), c.lines) << c.file;
        EXPECT_EQ(faults.back(), scratch / c.last);
    }
    Options o;
    const auto faults = readConfigFile(scratch / "longkey.conf", o);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_LT(faults[0].size(), 300u);
    EXPECT_NE(faults[0].find("(500000 characters)"), std::string::npos) << faults[0];
}

TEST(ConfigFile, TheUserFileLivesInTheConfigFolder) {
    const char* home = std::getenv("HOME");
    // Copied before the first setenv, which may invalidate the pointer getenv returned.
    const std::string keptHome = home ? home : "";
    setenv("XDG_CONFIG_HOME", "/home/ann/conf", 1);
    EXPECT_EQ(userConfigPath(), "/home/ann/conf/sparkle-house/sparkle-house.conf");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(userConfigPath(), "/home/ann/.config/sparkle-house/sparkle-house.conf");
    EXPECT_TRUE(systemConfigPath().ends_with("etc/sparkle-house/sparkle-house.conf"));
    setenv("HOME", keptHome.c_str(), 1);
}

}  // namespace
}  // namespace app
