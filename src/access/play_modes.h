#pragma once
// The play modes that let every child play: carrying by taps, a gentler placing for the
// youngest, calm motion, and one-switch play with the highlight stepping on by itself. A
// grown-up sets them in the corner behind the gate, where they are stored (settings store keys
// "TapCarry", "Gentle", "CalmMotion", "SwitchSeconds"); the settings files and the command line
// may set them for a run instead, over what is stored. Every mode off is the game as it always
// was.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/engine.h"

namespace game {

enum class PlayMode { Taps, Gentle, Calm, SwitchSeconds };

// The one-switch step: off (0) or 1 to 5 seconds.
inline constexpr int32_t kMaxSwitchSeconds = 5;

// Each mode as the run asks for it: none means what is stored.
struct PlayModeChoices {
    std::optional<bool> taps, gentle, calm;
    std::optional<int32_t> switchSeconds;
};

// The mode's value now: 0 or 1, or the switch's seconds (0 off).
int32_t playMode(sh::Engine& engine, PlayMode mode);
inline bool playModeOn(sh::Engine& engine, PlayMode mode) {
    return playMode(engine, mode) != 0;
}
// The settings files' and the command line's choices, for this run only.
void setPlayModesForRun(sh::Engine& engine, const PlayModeChoices& choices);
// A grown-up's choice: stored, and it wins over the run's from now on. Values out of range are
// brought into it.
void choosePlayMode(sh::Engine& engine, PlayMode mode, int32_t value);
// The settings store's key of a mode.
const char* playModeKey(PlayMode mode);
// The line logged when a run starts with any mode on ("play modes: taps gentle switch 2s");
// "" when every mode is off, so the game as it was logs nothing new.
std::string playModesLine(sh::Engine& engine);

}  // namespace game
