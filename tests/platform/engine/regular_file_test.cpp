/*
 * Checks that readRegularFile returns a file's exact bytes within a size limit, and otherwise
 * fails with a reason and an empty text. The wording of sizes by byteSize is checked beside it.
 */
#include "platform/engine/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(RegularFileTest, ReadsARegularFileWhole) {
    ScratchDir dir;
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "one".
    std::ofstream(dir / "a.txt", std::ios::binary) << std::string("one\0two", 7);
    std::string text, why;
    // The limit of 7 equals the file's size, so the limit itself is allowed; below, 101 bytes
    // against 100 are refused.
    ASSERT_TRUE(sh::readRegularFile(dir / "a.txt", 7, text, why)) << why;
    EXPECT_EQ(text, std::string("one\0two", 7));
}

// Each of these would block, throw or eat memory if opened as a plain stream; each is refused at
// once with its reason.
TEST(RegularFileTest, WhatIsNoRegularFileOrTooLargeIsRefusedWithItsReason) {
    ScratchDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "loop", dir / "loop");
    std::ofstream(dir / "big") << std::string(101, 'x');
    const struct {
        std::string name, why;
    } cases[] = {{"fifo", "is not a regular file"},
                 {"folder", "is a folder, not a file"},
                 {"loop", "is a symbolic link loop"},
                 {"missing", "is missing"},
                 {"big", "is larger than 100 bytes"}};
    for (const auto& c : cases) {
        // Starts filled so that the check for empty text proves a refusal clears what the caller
        // passed in.
        std::string text = "left over", why;
        EXPECT_FALSE(sh::readRegularFile(dir / c.name, 100, text, why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
        EXPECT_TRUE(text.empty()) << c.name;
    }
}

TEST(RegularFileTest, SizesAreSaidInTheirLargestWholeUnit) {
    EXPECT_EQ(sh::byteSize(16 << 20), "16 MB");
    EXPECT_EQ(sh::byteSize(512 << 10), "512 KB");
    // 1500 is no whole multiple of 1024, so it stays in bytes instead of being rounded to 1 KB.
    EXPECT_EQ(sh::byteSize(1500), "1500 bytes");
}

}  // namespace
