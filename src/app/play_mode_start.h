#pragma once
// What both front ends do for the play modes at the start of a run: the run's choices over the
// stored ones, one log line naming the modes on, and the services that carry by taps and move
// the highlight, which stay still while their modes are off and no key is pressed.

#include "access/play_modes.h"
#include "platform/engine/engine.h"

namespace app {

void startPlayModes(sh::Engine& engine, const game::PlayModeChoices& choices);

}  // namespace app
