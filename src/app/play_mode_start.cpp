#include "app/play_mode_start.h"

#include "mechanics/tap_carry.h"

namespace app {

void startPlayModes(sh::Engine& engine, const Options& options) {
    game::setPlayModesForRun(engine, options.playModes);
    if (const std::string line = game::playModesLine(engine); !line.empty())
        engine.log().print(line);
    engine.service<game::TapCarry>();
}

}  // namespace app
