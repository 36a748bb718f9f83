#pragma once
// A machine at work for a few seconds, such as a washing machine's wash: its drum spins up and
// slows down again, the machine wobbles on its feet and hums. A step sequence waits for it:
// co_await runMachine({.drum = drum, .body = machine, .hum = hum, .seconds = 3}).

#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace game {

struct MachineRun {
    sh::ObjectRef drum;  // turns about z
    sh::ObjectRef body;  // wobbles about z, and stands straight again at the end
    sh::ObjectRef hum;   // loops while the machine runs; none: silent
    double seconds = 3;
    float turns = 6;          // of the drum over the whole run
    float wobbleDegrees = 3;  // either way
};

// Ends when the drum has stopped, the body stands straight and the hum is over.
sh::Sequence runMachine(MachineRun run);

}  // namespace game
