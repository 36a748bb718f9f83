/*
 * Feeds SDL's controller events to Input as key presses. handle() opens a pad when it is plugged
 * in and closes it when it goes; the destructor closes those left. Buttons map straight to keys,
 * while stick motion goes through tilt(), which turns a wavering axis value into one press per
 * push. The stick state is a single pair shared by the open pads.
 */
#include "platform/sdl/pad_input.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/input.h"

namespace sh {

namespace {

// -1, 0 or 1 for a stick axis, keeping `was` between the two thresholds.
int tilt(int value, int was) {
    // With a stick at rest, 15000 still gives 0 and 21000 gives 1; falling back to 15000 then
    // keeps 1, and 7999 gives 0.
    if (value > PadInput::kPush) return 1;
    if (value < -PadInput::kPush) return -1;
    return std::abs(value) < PadInput::kRelease ? 0 : was;
}

}  // namespace

PadInput::PadInput() : ok_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

PadInput::~PadInput() {
    // Pads are closed while the subsystem they belong to is still running.
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool PadInput::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_.push_back(pad);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(pads_, [&](SDL_GameController* pad) {
                // `which` is an instance id here but a device index in the added event, so the
                // pad's own id is looked up to compare.
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != e.cdevice.which)
                    return false;
                SDL_GameControllerClose(pad);
                return true;
            });
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    input.keyPressed(Key::Left);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    input.keyPressed(Key::Right);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    input.keyPressed(Key::Up);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    input.keyPressed(Key::Down);
                    break;
                case SDL_CONTROLLER_BUTTON_A:
                    input.keyPressed(Key::Act);
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                    input.backPressed();
                    break;
                default:
                    input.keyPressed(Key::Other);
                    break;
            }
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
            // Other axes, such as the right stick, are taken but press nothing.
            if (!x && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
            int& was = x ? stickX_ : stickY_;
            const int now = tilt(e.caxis.value, was);
            // A held stick keeps sending motion, so only a change to a new side presses; returning
            // to 0 just arms the next push.
            if (now != 0 && now != was)
                input.keyPressed(x ? (now < 0 ? Key::Left : Key::Right)
                                   : (now < 0 ? Key::Up : Key::Down));  // SDL's y grows down
            was = now;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sh
