/*
 * Turns the state of the connected game pads into key presses by comparing each sample with the
 * one kept from the last poll, so a held button or a tilted stick presses once. A release sends
 * nothing and only updates the kept state, which is held per pad index.
 */
#include "platform/web/page_pads.h"

#include <emscripten/html5.h>

#include <cmath>

#include "platform/engine/input.h"

namespace sh {

namespace {

constexpr double kPush = 0.6, kRelease = 0.25;

// The stick counts as tilted past 0.6 and as centred only under 0.25; in between, the earlier
// direction holds, so a stick trembling near one threshold doesn't repeat its key. At 0.7 this
// gives 1, back at 0.4 still 1, and at 0.2 it gives 0.
int tilt(double value, int was) {
    if (value > kPush) return 1;
    if (value < -kPush) return -1;
    return std::abs(value) < kRelease ? 0 : was;
}

// The standard layout's buttons: 0 A, 1 B, 12 to 15 the cross.
void press(Input& input, int button) {
    switch (button) {
        case 0:
            return input.keyPressed(Key::Act);
        case 1:
            return input.backPressed();
        case 12:
            return input.keyPressed(Key::Up);
        case 13:
            return input.keyPressed(Key::Down);
        case 14:
            return input.keyPressed(Key::Left);
        case 15:
            return input.keyPressed(Key::Right);
        default:
            return input.keyPressed(Key::Other);
    }
}

}  // namespace

void PagePads::poll(Input& input) {
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int count = emscripten_get_num_gamepads();
    if (count <= 0) return;
    // Only grows, so what was kept for a pad survives a poll that reports fewer pads.
    if (pads_.size() < size_t(count)) pads_.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        EmscriptenGamepadEvent state;
        if (emscripten_get_gamepad_status(i, &state) != EMSCRIPTEN_RESULT_SUCCESS ||
            !state.connected)
            continue;
        Pad& pad = pads_[size_t(i)];
        for (int b = 0; b < state.numButtons && b < int(pad.buttons.size()); ++b) {
            const bool down = state.digitalButton[b];
            if (down && !pad.buttons[size_t(b)]) press(input, b);
            pad.buttons[size_t(b)] = down;
        }
        if (state.numAxes >= 2) {
            const int x = tilt(state.axis[0], pad.stickX), y = tilt(state.axis[1], pad.stickY);
            if (x != 0 && x != pad.stickX) input.keyPressed(x < 0 ? Key::Left : Key::Right);
            if (y != 0 && y != pad.stickY) input.keyPressed(y < 0 ? Key::Up : Key::Down);
            pad.stickX = x;
            pad.stickY = y;
        }
    }
}

}  // namespace sh
