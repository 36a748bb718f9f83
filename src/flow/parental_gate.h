#pragma once
// The grown-ups' gate in front of what leaves the game or is the parent's to decide: a product of
// two numbers from 6 to 9 shown in digit pictures (beyond what a child of six counts on fingers,
// seconds for a grown-up), and three answer tiles of which one is right. Only the right answer
// performs the pending action; a wrong one, or the close button, closes the gate and drops it.
// Every opening draws a new product.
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
        h.add("Answer", &ParentalGate::Answer);
        h.add("Close", &ParentalGate::Close);
    }
    static void lookups(sh::Lookups& l) {
        l.child("tens", "SpriteRenderer");
        l.child("ones", "SpriteRenderer");
    }

    static constexpr int kTiles = 3;
    // Products to answer in a row: a child tapping at random gets through once in 27 tries, not 3.
    static constexpr int kRounds = 3;
    static constexpr int kSmallest = 6, kLargest = 9;  // the two factors

    sh::ObjectRef firstNumber;
    sh::ObjectRef secondNumber;
    std::vector<sh::ObjectRef> answerTiles;
    std::string digitSprite = "ui/digit";  // digit n is this name followed by n

    // Shows the gate with a new product; `passed` runs only after kRounds right answers in a row.
    void ask(std::function<void()> passed);
    // Answer tile `tile` (1 to 3) was tapped.
    void Answer(int32_t tile);
    // Closes the gate without performing anything.
    void Close();

    bool waiting() const { return static_cast<bool>(pending_); }
    int rightInARow() const { return rightInARow_; }
    int first() const { return first_; }
    int second() const { return second_; }
    int right() const { return first_ * second_; }
    // The number shown on tile `tile` (1 to 3); 0 outside.
    int answerOn(int32_t tile) const;

  private:
    void drawProduct();
    void showNumber(sh::ObjectRef tile, int number);
    void showDigit(sh::ObjectRef target, int digit);

    std::function<void()> pending_;
    int first_ = 0, second_ = 0;
    int rightInARow_ = 0;
    std::array<int, kTiles> answers_{};
};

}  // namespace game
