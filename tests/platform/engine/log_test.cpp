/*
 * Drives Log through its public calls and checks three outlets: the in-memory window, the file and
 * the terminal. Each test sets the echo mode and the window limits before printing, since those
 * settings decide what the later lines do. Lines pushed out of the window still count in written()
 * and errorCount().
 */
#include "platform/engine/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace sh::test {
namespace {

TEST(Log, TheWindowKeepsTheLatestLinesWhileTheFileKeepsEveryOne) {
    const std::string path = testing::TempDir() + "log-" + std::to_string(getpid()) + ".txt";
    {
        // The inner block ends the Log's life before the file is read back, so nothing can still
        // be waiting in an open stream.
        Log log;
        log.setEcho(false);
        ASSERT_TRUE(log.openFile(path));
        log.setWindow(3, 1 << 20);
        for (int i = 0; i < 10; ++i) log.print("line " + std::to_string(i));
        log.error("the end");
        EXPECT_EQ(log.written(), 11u);
        EXPECT_EQ(log.dropped(), 8u);
        ASSERT_EQ(log.lines().size(), 3u);
        EXPECT_EQ(log.lines().front().text, "line 8");
        EXPECT_FALSE(log.contains("line 7"));
        EXPECT_EQ(log.errorCount(), 1u);  // counts see every line
    }
    std::ifstream in(path);
    int lines = 0;
    for (std::string l; std::getline(in, l);) ++lines;
    EXPECT_EQ(lines, 11);
    std::remove(path.c_str());
}

TEST(Log, TheWindowAlsoHoldsNoMoreThanItsBytesButAlwaysTheLastLine) {
    Log log;
    log.setEcho(false);
    log.setWindow(100, 10);
    log.print("12345");
    log.print("67890");
    EXPECT_EQ(log.lines().size(), 2u);
    // The first two lines fill the 10 bytes exactly and both stay; this eleventh byte pushes out
    // "12345", leaving 6.
    log.print("x");
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines().front().text, "67890");
    // At 50 bytes this line alone exceeds the limit, yet it stays while the two before it go,
    // which brings dropped() to 3.
    log.print(std::string(50, 'y'));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.dropped(), 3u);
}

// A player's terminal hears only of faults; the whole log stays in the window and the file.
TEST(Log, EchoingFaultsOnlyLeavesThePlainLinesOffTheTerminal) {
    sh::Log log;
    log.setEchoFaultsOnly(true);
    testing::internal::CaptureStderr();
    log.print("voice language: en");
    log.warn("settings: a line left out");
    log.error("scene fault: x");
    const std::string echoed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(echoed.find("voice language"), std::string::npos) << echoed;
    EXPECT_NE(echoed.find("a line left out"), std::string::npos) << echoed;
    EXPECT_NE(echoed.find("scene fault: x"), std::string::npos) << echoed;
    EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
}  // namespace sh::test
