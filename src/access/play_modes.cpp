/*
 * Works out each play mode's value from two layers: an optional value held for the run in an
 * engine service, and the stored preference beneath it. Both ways of writing pass through inRange,
 * and so does a read of the store, so callers of playMode get a value within the mode's range. A
 * grown-up's choice clears the run's value, which lets the stored one show again.
 */
#include "access/play_modes.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::array kModes{PlayMode::Taps, PlayMode::Gentle, PlayMode::Calm,
                            PlayMode::SwitchSeconds};

// The on/off modes collapse to 0 or 1, so -2 becomes 1; seconds are clamped, so 9 becomes 5 and -3
// becomes 0.
int32_t inRange(PlayMode mode, int32_t value) {
    return mode == PlayMode::SwitchSeconds ? std::clamp(value, 0, kMaxSwitchSeconds)
                                           : int32_t(value != 0);
}

// What the run was started with; a grown-up's choice in the corner takes the mode's place.
struct RunModes : sh::EngineService {
    explicit RunModes(sh::Engine&) {}
    std::array<std::optional<int32_t>, kModes.size()> values;
};

// The enumerator's number is the index, so kModes must list every mode and the enumerators must
// stay consecutive from 0.
std::optional<int32_t>& runValue(sh::Engine& engine, PlayMode mode) {
    return engine.service<RunModes>().values[size_t(mode)];
}

}  // namespace

const char* playModeKey(PlayMode mode) {
    switch (mode) {
        case PlayMode::Taps:
            return "TapCarry";
        case PlayMode::Gentle:
            return "Gentle";
        case PlayMode::Calm:
            return "CalmMotion";
        case PlayMode::SwitchSeconds:
            break;
    }
    return "SwitchSeconds";
}

int32_t playMode(sh::Engine& engine, PlayMode mode) {
    // Presence decides, not the value: a run value of 0 hides a stored 1.
    if (const auto& run = runValue(engine, mode)) return *run;
    return inRange(mode, engine.prefs().get(playModeKey(mode), 0));
}

void setPlayModesForRun(sh::Engine& engine, const PlayModeChoices& c) {
    const auto set = [&](PlayMode mode, std::optional<int32_t> v) {
        if (v) runValue(engine, mode) = inRange(mode, *v);
    };
    set(PlayMode::Taps, c.taps);
    set(PlayMode::Gentle, c.gentle);
    set(PlayMode::Calm, c.calm);
    set(PlayMode::SwitchSeconds, c.switchSeconds);
}

void choosePlayMode(sh::Engine& engine, PlayMode mode, int32_t value) {
    runValue(engine, mode).reset();
    engine.prefs().set(playModeKey(mode), inRange(mode, value));
}

std::string playModesLine(sh::Engine& engine) {
    std::string line;
    for (const PlayMode mode : kModes) {
        const int32_t v = playMode(engine, mode);
        if (v == 0) continue;
        switch (mode) {
            case PlayMode::Taps:
                line += " taps";
                break;
            case PlayMode::Gentle:
                line += " gentle";
                break;
            case PlayMode::Calm:
                line += " calm";
                break;
            case PlayMode::SwitchSeconds:
                line += " switch " + std::to_string(v) + "s";
                break;
        }
    }
    return line.empty() ? "" : "play modes:" + line;
}

}  // namespace game
