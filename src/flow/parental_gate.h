#pragma once
// The grown-ups' gate in front of what leaves the game or is the parent's to decide: a product of
// two numbers from 6 to 9 shown in digit pictures (beyond what a child of six counts on fingers,
// seconds for a grown-up), and three answer tiles of which one is right. Only kRounds right answers
// in a row perform the pending action; after a wrong one the tiles rest, dimmed, for kRestSeconds
// and the row starts again with a new product. The close button closes the gate and drops the
// action. Every opening draws a new product.
//
// The three answers are three different products of the same times table and the right one is
// any of them with the same chance, so its size, its digits or its tile tell nothing: a child
// who does not multiply gets through once in 27 rows, whatever the way of tapping.
//
// Scene set-up: the component sits on the gate panel, which starts inactive. `firstNumber` and
// `secondNumber` show one digit each; each of the three `answerTiles` has the children "tens"
// and "ones" and a button that calls `Answer` with its tile number 1, 2 or 3.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component_type.h"

namespace game {

class ParentalGate : public sh::ComponentOf<ParentalGate> {
  public:
    static constexpr const char* kTypeName = "ParentalGate";
    template <class V>
    void fields(V& v) {
        v("firstNumber", firstNumber);
        v("secondNumber", secondNumber);
        v("answerTiles", answerTiles);
        v("digitSprite", digitSprite);
    }
    static void handlers(sh::HandlerTable<ParentalGate>& h) {
        h.add("Answer", &ParentalGate::answer);
        h.add("Close", &ParentalGate::close);
    }
    static void lookups(sh::Lookups& l) {
        l.child("tens", "SpriteRenderer");
        l.child("ones", "SpriteRenderer");
    }

    static constexpr int kTiles = 3;
    // Products to answer in a row: a child tapping at random gets through once in 27 tries, not 3.
    static constexpr int kRounds = 3;
    static constexpr int kSmallest = 6, kLargest = 9;  // the two factors
    // Long enough that tapping on and on takes minutes, short enough for a grown-up's slip.
    static constexpr double kRestSeconds = 3;

    sh::ObjectRef firstNumber;
    sh::ObjectRef secondNumber;
    std::vector<sh::ObjectRef> answerTiles;
    std::string digitSprite = "ui/digit";  // digit n is this name followed by n

    // Shows the gate with a new product; `passed` runs only after kRounds right answers in a row.
    void ask(std::function<void()> passed);
    // Answer tile `tile` (1 to 3) was tapped.
    void answer(int32_t tile);
    // Closes the gate without performing anything.
    void close();
    void update() override;

    bool waiting() const { return static_cast<bool>(pending_); }
    bool resting() const { return resting_; }
    int rightInARow() const { return rightInARow_; }
    int first() const { return first_; }
    int second() const { return second_; }
    int right() const { return first_ * second_; }
    // The number shown on tile `tile` (1 to 3); 0 outside.
    int answerOn(int32_t tile) const;

  private:
    void drawProduct();
    void dimTiles(bool dim);
    bool restIsOver() const;
    void endRest();
    void showNumber(sh::ObjectRef tile, int number);
    void showDigit(sh::ObjectRef target, int digit);

    std::function<void()> pending_;
    int first_ = 0, second_ = 0;
    int rightInARow_ = 0;
    bool resting_ = false;
    double restEnd_ = 0;  // game time
    std::array<int, kTiles> answers_{};
};

}  // namespace game
