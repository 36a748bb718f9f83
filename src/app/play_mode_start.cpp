/*
 * Sets the run's choices before asking for the log line, so that line is built with them in place;
 * an empty line is not printed.
 */
#include "app/play_mode_start.h"

#include "mechanics/highlight.h"
#include "mechanics/tap_carry.h"

namespace app {

void startPlayModes(sh::Engine& engine, const game::PlayModeChoices& choices) {
    game::setPlayModesForRun(engine, choices);
    if (const std::string line = game::playModesLine(engine); !line.empty())
        engine.log().print(line);
    engine.service<game::TapCarry>();
    engine.service<game::Highlight>();
}

}  // namespace app
