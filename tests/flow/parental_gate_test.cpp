/*
 * Tests the gate's multiplication questions. A caller hands ask() an action, the gate shows a
 * product of two digits and three answers, and the action runs after kRounds right answers in a
 * row. A wrong answer or Close drops it. The tests mostly call the gate's methods directly and
 * compare what it reports with the numbers read from its pictures.
 */
#include "flow/parental_gate.h"

#include <set>

#include "flow_fixture.h"

namespace game::test {
namespace {

using ParentalGateTest = FlowFixture;

TEST_F(ParentalGateTest, ShowsAProductInDigitsAndThreeDifferentAnswersOfWhichOneIsRight) {
    start("MainMenu");
    ParentalGate& g = gate();
    int opened = 0;
    // No real question can equal this first pair, since both factors lie between 6 and 9.
    std::pair<int, int> last{0, 0};
    std::set<int32_t> rightTiles;
    // Forty questions give the right answer ample chance to turn up on all three tiles, which is
    // checked after the loop.
    for (int round = 0; round < 40; ++round) {
        g.ask([&] { ++opened; });
        engine.step(kFrame);
        EXPECT_GE(g.first(), 6);
        EXPECT_LE(g.first(), 9);
        EXPECT_GE(g.second(), 6);
        EXPECT_LE(g.second(), 9);
        EXPECT_EQ(spriteOf(engine.find("first")), "ui/digit" + std::to_string(g.first()));
        EXPECT_EQ(spriteOf(engine.find("second")), "ui/digit" + std::to_string(g.second()));
        EXPECT_NE(std::make_pair(g.first(), g.second()), last) << "a new product each time";
        last = {g.first(), g.second()};

        std::set<int> shown;
        int right = 0;
        for (int32_t t = 1; t <= 3; ++t) {
            EXPECT_EQ(shownOnTile(t), g.answerOn(t)) << "the pictures show the answer";
            shown.insert(shownOnTile(t));
            right += shownOnTile(t) == g.first() * g.second();
            // A wrong answer is a neighbour in the times table, as plausible to a child.
            if (shownOnTile(t) != g.right()) {
                // For 7 x 8, wrong answers such as 48 (6 x 8) or 49 (7 x 7) pass because one
                // factor divides them. 50 would fail.
                EXPECT_TRUE(shownOnTile(t) % g.first() == 0 || shownOnTile(t) % g.second() == 0)
                    << shownOnTile(t) << " for " << g.first() << " x " << g.second();
            }
        }
        // A set drops duplicates, so three entries mean that no two tiles show the same number.
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_EQ(right, 1);
        rightTiles.insert(rightTile());
        g.Close();
    }
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(rightTiles.size(), 3u) << "the right answer is not always on the same tile";
}

TEST_F(ParentalGateTest, OnlyTheRightAnswerPerformsThePendingActionAndOnlyOnce) {
    start("MainMenu");
    ParentalGate& g = gate();
    int opened = 0;
    g.ask([&] { ++opened; });
    g.Answer(rightTile() % 3 + 1);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(g.waiting());
    // The pictures can still be read on the closed gate, so this really is the right answer to the
    // old question.
    g.Answer(rightTile());  // the gate was closed: the dropped action stays dropped
    EXPECT_EQ(opened, 0);

    g.ask([&] { ++opened; });
    // Counts from 1 and so stops one short of kRounds. The last right answer is given after the
    // loop and must perform the action.
    for (int round = 1; round < ParentalGate::kRounds; ++round) {
        const std::pair<int, int> sum{g.first(), g.second()};
        g.Answer(rightTile());
        EXPECT_EQ(opened, 0) << "one right answer is not enough";
        EXPECT_TRUE(engine.find("gate").activeSelf());
        EXPECT_NE(std::make_pair(g.first(), g.second()), sum) << "each round asks a new product";
    }
    g.Answer(rightTile());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(engine.find("gate").activeSelf());

    g.ask([&] { ++opened; });  // a wrong answer late in the row starts again from nothing
    g.Answer(rightTile());
    g.Answer(rightTile() % 3 + 1);
    EXPECT_FALSE(g.waiting());
    g.ask([&] { ++opened; });
    // The right answer given before the mistake does not carry over into the new question.
    EXPECT_EQ(g.rightInARow(), 0);
    EXPECT_EQ(opened, 1);
}

// A child tapping the tiles at random, opening the gate again after every failure.
TEST_F(ParentalGateTest, RandomTapsGetThroughAboutOnceInTwentySevenTries) {
    start("MainMenu");
    ParentalGate& g = gate();
    int passed = 0;
    constexpr int kTries = 5400;
    for (int i = 0; i < kTries; ++i) {
        // A try ends at the first wrong tile or after the last right one. With three tiles and
        // three rounds that makes 1/3 * 1/3 * 1/3, or 1 in 27.
        g.ask([&] { ++passed; });
        while (g.waiting()) g.Answer(engine.random().range(1, ParentalGate::kTiles));
    }
    RecordProperty("passed", passed);  // the figure, in --gtest_output=xml
    // 1/27 is 200 of 5400; the bounds are about five standard deviations either side.
    EXPECT_GT(passed, 130);
    // The standard deviation is the root of 5400 * 1/27 * 26/27, about 13.9, so 70 either side of
    // 200 is five of them.
    EXPECT_LT(passed, 270);
}

TEST_F(ParentalGateTest, AnAnswerTileOutsideOneToThreeIsAScenesFault) {
    start("MainMenu");
    ParentalGate& g = gate();
    int opened = 0;
    g.ask([&] { ++opened; });
    // Such numbers are neither right nor wrong answers. A wrong one would have closed the gate and
    // dropped the action, but here both stay.
    for (const int32_t tile : {0, 4, -1}) g.Answer(tile);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(g.waiting()) << "the gate stays open for a real answer";
    EXPECT_TRUE(engine.log().contains("scene fault: ParentalGate on 'gate': no answer tile 4"));
}

}  // namespace
}  // namespace game::test
