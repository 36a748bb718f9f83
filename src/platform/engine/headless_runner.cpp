/*
 * Calls step() in a loop, testing for a quit before each frame, so zero may run.
 */
#include "platform/engine/headless_runner.h"

#include "platform/engine/engine.h"

namespace sh {

uint64_t runHeadless(Engine& engine, uint64_t frames, double frameTime) {
    uint64_t n = 0;
    while (n < frames && !engine.quitRequested()) {
        engine.step(frameTime);
        ++n;
    }
    return n;
}

}  // namespace sh
