/*
 * Runs Prefs against a real settings file in a scratch folder: values set by one instance are read
 * back by a new one, which stands for a restart. Trouble with the file is judged by the Log passed
 * in, where it must show as warnings while the values in memory go on working. File names derived
 * from the settings path, ".tmp" and ".corrupt", are checked on disk.
 */
#include "platform/engine/prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/log.h"
#include "scratch_dir.h"

namespace sh {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { log.setEcho(false); }
    std::string file() const { return scratch / "settings.json"; }
    ScratchDir scratch;
    // Refers into scratch, so scratch must stay declared above it: members are initialised in the
    // order of their declaration.
    const fs::path& dir = scratch.path();
    Log log;
};

TEST_F(PrefsTest, ValuesSurviveARestartAndNoTemporaryFileIsLeft) {
    {
        Prefs p(log, file());
        EXPECT_FALSE(p.has("GameSound"));
        EXPECT_EQ(p.get("GameSound", 1), 1);
        p.set("GameSound", 0);
        p.set("ConsentSet", 1);
        EXPECT_TRUE(p.has("GameSound"));
    }
    {
        Prefs again(log, file());
        EXPECT_EQ(again.get("GameSound", 1), 0);
        EXPECT_EQ(again.get("ConsentSet"), 1);
        EXPECT_FALSE(fs::exists(file() + ".tmp"));
        again.remove("ConsentSet");
        // Removing a key that was not set must be harmless; the warning and error counts at the
        // end cover this call too.
        again.remove("NeverSet");
    }
    Prefs third(log, file());
    EXPECT_FALSE(third.has("ConsentSet"));
    EXPECT_EQ(third.get("GameSound", 1), 0);
    EXPECT_EQ(log.errorCount(), 0u);
    EXPECT_EQ(log.warningCount(), 0u);
}

TEST_F(PrefsTest, CorruptFileIsKeptAsideWithOneWarningAndDefaultsApply) {
    // In turn: an unclosed object, an array instead of an object, a value that is no number, bytes
    // that are no JSON, and two numbers beyond 32 bits. Cut to 32 bits, 4294967297 would pass as 1
    // and 18446744073709551615 as -1, so the range has to be checked before narrowing.
    for (const char* bad :
         {"{\"GameSound\": 1", "[1, 2]", "{\"GameSound\": \"loud\"}", "\x01\x02",
          "{\"GameSound\": 4294967297}", "{\"GameSound\": 18446744073709551615}"}) {
        { std::ofstream(file()) << bad; }
        // A fresh log for each case, so that the count of one warning belongs to this file alone.
        Log l;
        l.setEcho(false);
        Prefs p(l, file());
        EXPECT_FALSE(p.has("GameSound")) << bad;
        EXPECT_EQ(l.warningCount(), 1u) << bad;
        EXPECT_EQ(l.errorCount(), 0u) << "a warning, not an error: " << bad;
        EXPECT_TRUE(fs::exists(file() + ".corrupt")) << bad;
        p.set("GameSound", 1);  // and the game can write a fresh file
        Prefs reread(l, file());
        EXPECT_EQ(reread.get("GameSound"), 1);
        fs::remove(file());
    }
}

TEST_F(PrefsTest, CorruptFileThatCannotBeKeptAsideSaysSo) {
    { std::ofstream(file()) << "{"; }
    fs::create_directories(file() + ".corrupt/taken");  // a rename cannot replace a full folder
    Prefs p(log, file());
    EXPECT_FALSE(p.has("GameSound"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.lines()[0].text.starts_with("settings file " + file() +
                                                " is unreadable and cannot be kept as " + file() +
                                                ".corrupt ("))
        << log.lines()[0].text;
}

TEST_F(PrefsTest, FolderAtTheSettingsPathIsLeftAloneAndDefaultsApply) {
    fs::create_directories(file());
    Prefs p(log, file());
    EXPECT_EQ(p.get("GameSound", 1), 1);
    EXPECT_GE(log.warningCount(), 1u);
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_FALSE(fs::exists(file() + ".corrupt"));
}

TEST_F(PrefsTest, UnwritableFolderWarnsOnceAndKeepsValuesInMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    // Without write permission on the folder no new file can be made in it, though it can still be
    // listed and entered.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    Prefs p(log, file());
    p.set("GameSound", 0);
    // This second save cannot reach the disk either, but it must not add a second warning; the
    // value read back next comes from memory.
    p.set("GameSound", 1);
    EXPECT_EQ(p.get("GameSound"), 1);
    EXPECT_EQ(log.warningCount(), 1u);
}

TEST_F(PrefsTest, PathThatCannotBeAFolderWarnsOnceAndKeepsValuesInMemory) {
    // Works as root too: a regular file stands where the folder should be.
    { std::ofstream(dir / "blocker") << "x"; }
    Prefs p(log, (dir / "blocker" / "settings.json").string());
    p.set("GameSound", 0);
    p.set("ConsentSet", 1);
    EXPECT_EQ(p.get("GameSound", 1), 0);
    EXPECT_EQ(log.warningCount(), 1u);
}

TEST_F(PrefsTest, ASaveThatChangesNothingLeavesTheFileAsItIsButAnotherGamesChangeIsOverwritten) {
    const auto onDisk = [&] {
        std::ostringstream text;
        text << std::ifstream(file()).rdbuf();
        return text.str();
    };
    const std::string written = R"({"ConsentSet":0,"PrivacyCheck":1})";
    { std::ofstream(file()) << written; }
    Prefs p(log, file());
    p.set("ConsentSet", 0);
    p.set("PrivacyCheck", 1);
    p.remove("NeverSet");
    EXPECT_EQ(onDisk(), written);
    // Another game gave consent meanwhile: the same 0 from this one must still reach the file.
    { std::ofstream(file()) << R"({"ConsentSet":1,"PrivacyCheck":1})"; }
    // p still holds 0 from its own start, so comparing with its memory alone would skip this save
    // and leave the other game's 1 on disk.
    p.set("ConsentSet", 0);
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Prefs(log, file()).get("ConsentSet", -1), 0);
    EXPECT_EQ(log.warningCount(), 0u);
}

}  // namespace
}  // namespace sh
