/*
 * Checks how readParams turns a list of named values into Settings. Names of parameters, eases and
 * loop types match in any letter case, a single axis overrides the same axis of a vector, and a
 * faulty entry is logged and skipped. The fixture passes its own log to each read, so a test can
 * compare the Settings with the logged faults.
 */
#include "platform/paramtween/params.h"

#include <gtest/gtest.h>

namespace sh::ptween {
namespace {

class ParamsTest : public ::testing::Test {
  protected:
    ParamsTest() { log.setEcho(false); }
    Settings read(Kind kind, const Params& params) {
        return readParams(kind, params, log, "button");
    }
    Log log;
};

TEST_F(ParamsTest, NamesMatchWithoutCase) {
    for (const char* easeKey : {"easeType", "easetype", "EASETYPE"}) {
        const Settings s = read(Kind::Scale, {{"X", 0.9},
                                              {easeKey, "outsine"},
                                              {"LoopType", "pingpong"},
                                              {"Time", 0.7},
                                              {"DELAY", 0.1}});
        EXPECT_EQ(s.ease, Ease::OutSine) << easeKey;
        EXPECT_EQ(s.loop, Loop::PingPong);
        // One bit for each axis that was given, x lowest: x alone makes 0b001, a whole vector
        // 0b111.
        EXPECT_EQ(s.axes, 0b001);
        EXPECT_FLOAT_EQ(s.target.x, 0.9f);
        EXPECT_DOUBLE_EQ(s.time, 0.7);
        EXPECT_DOUBLE_EQ(s.delay, 0.1);
    }
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(ParamsTest, AnAxisBesideTheVectorWinsInAnyOrder) {
    ObjectRef target;
    // With the axis listed first, applying the entries strictly in order would let the vector's 2
    // overwrite the 5.
    const Settings s = read(Kind::Move, {{"y", 5},
                                         {"position", Vec3{1, 2, 3}},
                                         {"oncomplete", "opened"},
                                         {"oncompletetarget", target}});
    EXPECT_EQ(s.target, (Vec3{1, 5, 3}));
    EXPECT_EQ(s.axes, 0b111);
    EXPECT_EQ(s.onComplete, "opened");
    // Set because the parameter was given, even though its ObjectRef is only default-constructed.
    EXPECT_TRUE(s.onCompleteTarget.has_value());
}

TEST_F(ParamsTest, FaultsAreLoggedAndSkipped) {
    struct Case {
        Param param;
        const char* logged;
    };
    const Case cases[] = {
        {{"colour", 1}, "\"colour\" is not a parameter of this tween"},
        {{"position", Vec3{1, 1, 1}}, "\"position\" is not a parameter"},  // not on a scale tween
        {{"time", "fast"}, "\"time\" needs a number"},
        {{"easeType", "OutWobble"}, "names no ease: 'OutWobble'"},
        {{"loopType", "forever"}, "names no loop type: 'forever'"},
        {{"speed", 0}, "\"speed\" must be above 0"},
        {{"x", Vec3{}}, "\"x\" needs a number"},
    };
    for (const Case& c : cases) {
        const Settings s = read(Kind::Scale, {c.param});
        ASSERT_FALSE(log.lines().empty());
        // The log is shared by all cases and keeps growing, so the current case's fault is its
        // last line.
        EXPECT_NE(log.lines().back().text.find(c.logged), std::string::npos) << c.logged;
        EXPECT_NE(log.lines().back().text.find("parameter tween on 'button'"), std::string::npos);
        // The bad entry was the only one, so these are the defaults.
        EXPECT_EQ(s.axes, 0);
        EXPECT_EQ(s.ease, Ease::Linear);
        EXPECT_EQ(s.loop, Loop::None);
        EXPECT_DOUBLE_EQ(s.time, 1);
        EXPECT_DOUBLE_EQ(s.speed, 0);
    }
}

}  // namespace
}  // namespace sh::ptween
