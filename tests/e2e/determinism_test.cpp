// The same seed and the same script give the same run: every room played twice writes the same
// log, line for line, plays the same sounds in the same frames and shows the same scene every
// half second.

#include <gtest/gtest.h>

#include <string>

#include "room_plays.h"
#include "room_run.h"

namespace {

using e2e::play;
using e2e::RoomRun;

class Determinism : public ::testing::TestWithParam<e2e::RoomPlay> {};

TEST_P(Determinism, SameSeedAndScriptGiveTheSameLogAndScenes) {
    const RoomRun first = play(GetParam(), 5);
    const RoomRun second = play(GetParam(), 5);
    ASSERT_EQ(first.log.size(), second.log.size());
    for (size_t i = 0; i < first.log.size(); ++i)
        ASSERT_EQ(first.log[i], second.log[i]) << "log line " << i + 1;
    EXPECT_FALSE(first.sounds.empty());
    ASSERT_EQ(first.sounds, second.sounds);
    ASSERT_EQ(first.scenes.size(), second.scenes.size());
    for (size_t i = 0; i < first.scenes.size(); ++i)
        ASSERT_TRUE(first.scenes[i] == second.scenes[i]) << "scene at frame " << 30 * (i + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, Determinism, ::testing::ValuesIn(e2e::roomPlays()),
                         [](const auto& p) { return p.param.name; });

}  // namespace
