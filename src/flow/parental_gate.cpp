/*
 * ask() stores one action and shows the panel; Answer() either draws the next product, or ends the
 * attempt by clearing the action, hiding the panel and, after a full row, running it.
 * drawProduct() fills the factors and answers_ together, so the tiles and the check in Answer()
 * agree.
 */
#include "flow/parental_gate.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"

namespace game {

// A second call replaces the waiting action and starts the row again from zero.
void ParentalGate::ask(std::function<void()> passed) {
    pending_ = std::move(passed);
    rightInARow_ = 0;
    drawProduct();
    object().setActive(true);
}

void ParentalGate::Answer(int32_t tile) {
    if (tile < 1 || tile > kTiles) {
        engine().log().error("scene fault: ParentalGate on '" + name() + "': no answer tile " +
                             std::to_string(tile));
        return;
    }
    // Without a pending action even the right product counts as wrong, so the call below never
    // meets an empty function.
    const bool isRight = pending_ && answers_[size_t(tile - 1)] == right();
    // Right answers one and two draw again; the third makes the count 3 and falls through to the
    // action.
    if (isRight && ++rightInARow_ < kRounds) {
        drawProduct();  // the next product of the row
        return;
    }
    // The action is taken out and the panel hidden before it runs, so an action that calls ask()
    // again keeps its new request.
    auto passed = std::exchange(pending_, nullptr);
    object().setActive(false);
    if (isRight) passed();
}

void ParentalGate::Close() {
    pending_ = nullptr;
    object().setActive(false);
}

int ParentalGate::answerOn(int32_t tile) const {
    return tile >= 1 && tile <= kTiles ? answers_[size_t(tile - 1)] : 0;
}

void ParentalGate::drawProduct() {
    sh::Random& random = engine().random();
    // A product that differs from the last one, so a remembered tile is worth nothing.
    const int lastFirst = first_, lastSecond = second_;
    // Only the same ordered pair is redrawn: 7 x 6 may follow 6 x 7. The initial 0, 0 matches no
    // draw.
    do {
        first_ = random.range(kSmallest, kLargest);
        second_ = random.range(kSmallest, kLargest);
    } while (first_ == lastFirst && second_ == lastSecond);

    // Two wrong answers from the neighbouring rows and columns of the times table, so the right
    // tile cannot be told apart by its size or its last digit.
    std::vector<int> near;
    // For 6 x 7 = 42 this gives 35, 49, 36 and 48. Equal factors give doubles: 7 x 7 leaves just
    // 42 and 56, still enough for two different wrong answers.
    for (const int n : {(first_ - 1) * second_, (first_ + 1) * second_, first_ * (second_ - 1),
                        first_ * (second_ + 1)})
        if (n != right() && std::find(near.begin(), near.end(), n) == near.end()) near.push_back(n);
    const int a = random.range(0, int(near.size()) - 1);
    const int wrong1 = near[size_t(a)];
    near.erase(near.begin() + a);
    const int wrong2 = near[size_t(random.range(0, int(near.size()) - 1))];

    const int rightTile = random.range(0, kTiles - 1);
    answers_[size_t(rightTile)] = right();
    // The wrong answers take the next two tiles, wrapping round: with the right one at index 2
    // they go to 0 and 1.
    answers_[size_t((rightTile + 1) % kTiles)] = wrong1;
    answers_[size_t((rightTile + 2) % kTiles)] = wrong2;

    showDigit(firstNumber, first_);
    showDigit(secondNumber, second_);
    if (answerTiles.size() != size_t(kTiles))
        engine().log().error("scene fault: ParentalGate on '" + name() +
                             "' needs 3 answerTiles, has " + std::to_string(answerTiles.size()));
    for (size_t i = 0; i < std::min(answerTiles.size(), size_t(kTiles)); ++i)
        showNumber(answerTiles[i], answers_[i]);
}

// Made for 0 to 99: 42 shows 4 and 2, while a single digit hides the tens.
void ParentalGate::showNumber(sh::ObjectRef tile, int number) {
    const sh::ObjectRef tens = tile.findChild("tens");
    tens.setActive(number >= 10);
    if (number >= 10) showDigit(tens, number / 10);
    showDigit(tile.findChild("ones"), number % 10);
}

void ParentalGate::showDigit(sh::ObjectRef target, int digit) {
    if (auto* picture = target.getComponent<sh::SpriteRenderer>())
        picture->sprite = digitSprite + std::to_string(digit);
    else
        engine().log().error("scene fault: ParentalGate on '" + name() + "': '" + target.name() +
                             "' has no sprite renderer for a digit");
}

}  // namespace game
