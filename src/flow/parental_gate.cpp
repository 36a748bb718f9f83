/*
 * Runs a times-table quiz in front of a pending action. ask() stores the action and shows the
 * panel, answer() judges the taps and runs the action after kRounds right ones. A wrong tap starts
 * a rest, which update() or the next ask() ends by the engine's clock. drawProduct() sets the
 * factors and the tiles' numbers together, so right() and answers_ belong to the same question.
 * Taps count only while an action is pending: close() drops it but leaves a running rest in place.
 */
#include "flow/parental_gate.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"

namespace game {

// Replaces an action still waiting and starts the row from nothing. During a rest the old product
// stays on the dimmed tiles until update() draws another: after a wrong tap at 10 s the rest lasts
// until 13 s, so reopening at 12 s still waits 1 s, while reopening at 14 s shows a new product at
// once.
void ParentalGate::ask(std::function<void()> passed) {
    pending_ = std::move(passed);
    rightInARow_ = 0;
    // Closing and opening again does not cut a rest short.
    if (resting_ && restIsOver()) endRest();
    if (!resting_) drawProduct();
    object().setActive(true);
}

void ParentalGate::answer(int32_t tile) {
    if (tile < 1 || tile > kTiles) {
        engine().log().error("scene fault: ParentalGate on '" + name() + "': no answer tile " +
                             std::to_string(tile));
        return;
    }
    // Taps during a rest are dropped without moving restEnd_, so they do not make it longer.
    if (!pending_ || resting_) return;
    if (answers_[size_t(tile - 1)] != right()) {
        rightInARow_ = 0;
        resting_ = true;
        restEnd_ = engine().clock().time + kRestSeconds;
        dimTiles(true);
        return;
    }
    if (++rightInARow_ < kRounds) {
        drawProduct();  // the next product of the row
        return;
    }
    // The action is taken out and the panel hidden before it runs; if it calls ask() on this gate
    // again, the new action and the reopened panel are not wiped afterwards.
    auto passed = std::exchange(pending_, nullptr);
    object().setActive(false);
    passed();
}

void ParentalGate::close() {
    pending_ = nullptr;
    object().setActive(false);
}

void ParentalGate::update() {
    if (!resting_ || !restIsOver()) return;
    endRest();
    drawProduct();
}

bool ParentalGate::restIsOver() const {
    // The tolerance lets a frame that falls a rounding error short of restEnd_ end the rest,
    // instead of waiting for one more frame.
    return engine().clock().time + sh::kTimeEpsilon >= restEnd_;
}

void ParentalGate::endRest() {
    resting_ = false;
    dimTiles(false);
}

int ParentalGate::answerOn(int32_t tile) const {
    return tile >= 1 && tile <= kTiles ? answers_[size_t(tile - 1)] : 0;
}

void ParentalGate::drawProduct() {
    sh::Random& random = engine().random();
    // The products of the table, less the last right one: a remembered number is worth nothing.
    std::vector<int> products;
    // Factors from 6 to 9 give ten different products, 36 to 81. right() is 0 before the first
    // draw, so all ten are candidates then and nine later, enough for three tiles.
    for (int a = kSmallest; a <= kLargest; ++a)
        for (int b = a; b <= kLargest; ++b)
            if (a * b != right() &&
                std::find(products.begin(), products.end(), a * b) == products.end())
                products.push_back(a * b);
    // Three of them in a random order on the tiles, then the right one among them at random, and
    // only then its factors: nothing a child can see on the tiles tells the right one apart.
    for (int i = 0; i < kTiles; ++i) {
        // Picking from i upwards leaves the tiles already filled alone, so the three numbers
        // differ.
        const int pick = random.range(i, int(products.size()) - 1);
        std::swap(products[size_t(i)], products[size_t(pick)]);
        answers_[size_t(i)] = products[size_t(i)];
    }
    const int product = answers_[size_t(random.range(0, kTiles - 1))];
    std::vector<std::pair<int, int>> factors;
    // Both orders are collected: 42 gives 6 x 7 and 7 x 6, 36 only 6 x 6. The product comes from
    // the same table, so there is at least one pair to pick from below.
    for (int a = kSmallest; a <= kLargest; ++a)
        if (product % a == 0 && product / a >= kSmallest && product / a <= kLargest)
            factors.emplace_back(a, product / a);
    std::tie(first_, second_) = factors[size_t(random.range(0, int(factors.size()) - 1))];

    showDigit(firstNumber, first_);
    showDigit(secondNumber, second_);
    if (answerTiles.size() != size_t(kTiles))
        engine().log().error("scene fault: ParentalGate on '" + name() +
                             "' needs 3 answerTiles, has " + std::to_string(answerTiles.size()));
    for (size_t i = 0; i < std::min(answerTiles.size(), size_t(kTiles)); ++i)
        showNumber(answerTiles[i], answers_[i]);
}

void ParentalGate::dimTiles(bool dim) {
    const sh::Color color = dim ? sh::Color{0.55f, 0.55f, 0.6f, 1} : sh::Color{1, 1, 1, 1};
    for (const sh::ObjectRef& tile : answerTiles)
        for (const char* digit : {"tens", "ones"})
            if (auto* picture = tile.findChild(digit).getComponent<sh::SpriteRenderer>())
                picture->color = color;
}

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
