/*
 * Steps the engine by a fixed frame time for as long as the player or monkey asks for frames.
 */
#include "platform/script/headless_play.h"

#include "platform/script/monkey.h"

namespace sh::script {

uint64_t playHeadless(Engine& engine, Player& player, uint64_t maxFrames, double frameTime) {
    uint64_t n = 0;
    while (player.beforeFrame()) {
        if (engine.quitRequested()) {
            player.stop("the game quit before this line");
            break;
        }
        // Checked after beforeFrame(), so with maxFrames 2 a script that ends after its second
        // frame passes, and only asking for a third fails it.
        if (n >= maxFrames) {
            player.stop("the run stopped after " + std::to_string(n) +
                        " frames, before this line ended");
            break;
        }
        engine.step(frameTime);
        ++n;
    }
    return n;
}

uint64_t monkeyHeadless(Engine& engine, Monkey& monkey, uint64_t maxFrames, double frameTime) {
    uint64_t n = 0;
    while (n < maxFrames && monkey.beforeFrame()) {
        engine.step(frameTime);
        ++n;
    }
    return n;
}

}  // namespace sh::script
