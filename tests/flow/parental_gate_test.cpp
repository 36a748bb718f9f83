/*
 * Checks the gate that puts a multiplication before an action meant for grown-ups: what it shows,
 * how many right answers it wants, how it rests after a wrong one, and how little blind tapping
 * achieves. ask opens it with a pending action, answer takes a tile from 1 to 3, and close drops
 * the action. The actions here only add to a local counter, so a test sees how often one was
 * performed. The right tile has to be read again after each right answer, because the product
 * changes.
 */
#include "flow/parental_gate.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "flow_fixture.h"

namespace game::test {
namespace {

using ParentalGateTest = FlowFixture;

TEST_F(ParentalGateTest, ShowsAProductInDigitsAndThreeDifferentAnswersOfWhichOneIsRight) {
    start("MainMenu");
    ParentalGate& g = gate();
    int opened = 0;
    // No factor is below 6, so this pair differs from any first product.
    std::pair<int, int> last{0, 0};
    std::set<int32_t> rightTiles;
    // If the right answer falls evenly on the tiles, the chance that 40 rounds leave one of them
    // out is about 3 * (2/3)^40, less than one in a million.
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
            // For 7 and 8, exactly one tile may show 56.
            right += shownOnTile(t) == g.first() * g.second();
        }
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_EQ(right, 1);
        rightTiles.insert(rightTile());
        g.close();
    }
    // Forty actions were handed over and dropped by close, and none of them ran.
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(rightTiles.size(), 3u) << "the right answer is not always on the same tile";
}

TEST_F(ParentalGateTest, OnlyThreeRightAnswersInARowPerformThePendingActionAndOnlyOnce) {
    start("MainMenu");
    ParentalGate& g = gate();
    int opened = 0;
    g.ask([&] { ++opened; });
    // Starting at 1 leaves the last right answer for after the loop: with three rounds, two are
    // given here and the third performs the action.
    for (int round = 1; round < ParentalGate::kRounds; ++round) {
        // Holds the two factors, not their sum, and is taken before the answer because that draws
        // a new pair.
        const std::pair<int, int> sum{g.first(), g.second()};
        g.answer(rightTile());
        EXPECT_EQ(opened, 0) << "one right answer is not enough";
        EXPECT_TRUE(engine.find("gate").activeSelf());
        EXPECT_NE(std::make_pair(g.first(), g.second()), sum) << "each round asks a new product";
    }
    g.answer(rightTile());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(engine.find("gate").activeSelf());
    g.answer(rightTile());  // the gate is closed: nothing more to perform
    EXPECT_EQ(opened, 1);

    g.ask([&] { ++opened; });
    g.close();
    g.answer(rightTile());
    EXPECT_FALSE(g.waiting()) << "the close button drops the action";
    EXPECT_EQ(opened, 1);
}

// After a wrong answer the tiles rest, dimmed, and ignore every tap, the right one too; then the
// row starts again from nothing with a new product. Closing and opening does not end the rest.
TEST_F(ParentalGateTest, AWrongAnswerRestsTheTilesThenStartsTheRowAgain) {
    start("MainMenu");
    ParentalGate& g = gate();
    int opened = 0;
    g.ask([&] { ++opened; });
    // One right answer comes first, so that the count has something to lose when the wrong one
    // follows.
    g.answer(rightTile());
    // Kept from before the wrong answer: the tiles hold their numbers during the rest, so this
    // stays the right one to tap.
    const int32_t right = rightTile();
    const int shown = g.answerOn(right);
    g.answer(right % 3 + 1);
    EXPECT_TRUE(g.waiting()) << "the gate stays open for the grown-up";
    EXPECT_TRUE(g.resting());
    EXPECT_EQ(g.rightInARow(), 0);
    EXPECT_NE(engine.find("tile1").findChild("ones").getComponent<sh::SpriteRenderer>()->color,
              (sh::Color{1, 1, 1, 1}));
    run(1);
    g.close();
    g.ask([&] { ++opened; });
    // With three rounds these are nine right taps, enough for three whole rows if the resting
    // tiles counted them.
    for (int i = 0; i < 3 * ParentalGate::kRounds; ++i) g.answer(right);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(g.answerOn(right), shown) << "the tiles keep their numbers while they rest";

    // The rest went on through the closing and reopening, so only what is left after the 1 s above
    // has to pass.
    run(ParentalGate::kRestSeconds - 1);
    EXPECT_FALSE(g.resting());
    EXPECT_EQ(engine.find("tile1").findChild("ones").getComponent<sh::SpriteRenderer>()->color,
              (sh::Color{1, 1, 1, 1}));
    // The right answer given before the mistake no longer counts, so a whole row is needed.
    for (int round = 0; round < ParentalGate::kRounds; ++round) g.answer(rightTile());
    EXPECT_EQ(opened, 1);
}

// What a child who cannot multiply might do, round after round: one of these rules, the gate
// open again after every failure. The three answers are taken from the same times table and the
// right one is any of them, so no rule beats random taps; answers that are the right one's
// neighbours in the table made "the middle one" right three times in four.
struct Strategy {
    std::string name;
    // Returns the tile to tap, 1 to 3. The numbers shown are indexed from 0, so tile t shows
    // shown[t - 1].
    std::function<int32_t(const std::array<int, 3>& shown, const ParentalGate& g, sh::Random&)>
        pick;
};

std::vector<Strategy> strategies() {
    // Sorts the tile numbers by what they show and takes the one at the rank. With 56, 42 and 63
    // shown the order is 2, 1, 3, so rank 0 taps tile 2 and rank 1 taps tile 1.
    const auto byRank = [](int rank) {
        return [rank](const std::array<int, 3>& shown, const ParentalGate&, sh::Random&) {
            std::array<int32_t, 3> order{1, 2, 3};
            std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
                return shown[size_t(a - 1)] < shown[size_t(b - 1)];
            });
            return order[size_t(rank)];
        };
    };
    // Finds the first tile with the digit in its ones or tens, and falls back to tile 1 when none
    // has it. With 56, 42 and 63 shown, 4 gives tile 2 and 9 gives tile 1.
    const auto withDigit = [](const std::array<int, 3>& shown, int digit) {
        for (int32_t t = 1; t <= 3; ++t)
            if (shown[size_t(t - 1)] % 10 == digit || shown[size_t(t - 1)] / 10 == digit) return t;
        return int32_t{1};
    };
    std::vector<Strategy> list{
        {"random taps", [](const auto&, const auto&, sh::Random& r) { return r.range(1, 3); }},
        {"the smallest", byRank(0)},
        {"the middle one", byRank(1)},
        {"the largest", byRank(2)},
        {"a digit of the two factors",
         [withDigit](const std::array<int, 3>& shown, const ParentalGate& g, sh::Random&) {
             // A 1 can mean a match or the fallback, so tile 1 is checked again before the second
             // factor is tried. For 7 times 8 with 56, 63 and 48 shown, no tile has a 7, and the 8
             // then leads to tile 3.
             const int32_t t = withDigit(shown, g.first());
             return t != 1 || shown[0] % 10 == g.first() || shown[0] / 10 == g.first()
                        ? t
                        : withDigit(shown, g.second());
         }},
    };
    for (int32_t tile = 1; tile <= 3; ++tile)
        list.push_back({"always tile " + std::to_string(tile),
                        [tile](const auto&, const auto&, sh::Random&) { return tile; }});
    for (int digit = 0; digit <= 9; ++digit)
        list.push_back({"a number with a " + std::to_string(digit),
                        [withDigit, digit](const std::array<int, 3>& shown, const ParentalGate&,
                                           sh::Random&) { return withDigit(shown, digit); }});
    return list;
}

TEST_F(ParentalGateTest, NoWayOfTappingWithoutMultiplyingBeatsRandomTaps) {
    start("MainMenu");
    ParentalGate& g = gate();
    sh::Random chooser(23);  // the child's own choices, apart from the gate's draws
    // Three right guesses in a row come off once in 27, or 0.037. Over 40000 rows that share
    // scatters by about 0.001, so the limit of 0.04 leaves roughly three times the scatter.
    constexpr int kGates = 40000;
    std::cout << "| way of tapping | right per round | rows passed of " << kGates << " |\n"
              << "|---|---|---|\n";
    for (const Strategy& s : strategies()) {
        int passed = 0, rows = 0, rounds = 0, rightRounds = 0;
        g.ask([&] { ++passed; });
        // A row ends when it is passed or at its first wrong answer; a right answer in the middle
        // only adds a round.
        while (rows < kGates) {
            const std::array<int, 3> shown{g.answerOn(1), g.answerOn(2), g.answerOn(3)};
            const int32_t tile = s.pick(shown, g, chooser);
            // Judged before answering, because a right answer replaces the product and the tiles.
            const bool isRight = g.answerOn(tile) == g.right();
            ++rounds;
            rightRounds += isRight;
            const int before = passed;
            g.answer(tile);
            if (passed != before) {
                ++rows;
                // A passed row closes the gate, so it has to be asked again; after a wrong answer
                // it is still open.
                g.ask([&] { ++passed; });
            } else if (!isRight) {
                ++rows;
                // Without the rest the next answers would be ignored but still counted as rounds,
                // which would spoil both shares.
                engine.step(ParentalGate::kRestSeconds);  // the rest, then a new row
            }
        }
        // Drops the action left over from the last ask, which refers to this pass's own counter.
        g.close();
        const double perRound = double(rightRounds) / rounds, perGate = double(passed) / rows;
        std::cout << "| " << s.name << " | " << perRound * 100 << " % | " << passed << " ("
                  << perGate * 100 << " %) |\n";
        EXPECT_LT(perRound, 0.35) << s.name;
        EXPECT_LE(perGate, 0.04) << s.name << ": 1 in 27 is 3.7 %";
    }
}

TEST_F(ParentalGateTest, AnAnswerTileOutsideOneToThreeIsAScenesFault) {
    start("MainMenu");
    ParentalGate& g = gate();
    int opened = 0;
    g.ask([&] { ++opened; });
    // 0 and 4 lie just outside the valid tiles on either side.
    for (const int32_t tile : {0, 4, -1}) g.answer(tile);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(g.waiting()) << "the gate stays open for a real answer";
    EXPECT_TRUE(engine.log().contains("scene fault: ParentalGate on 'gate': no answer tile 4"));
}

}  // namespace
}  // namespace game::test
