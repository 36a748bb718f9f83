#pragma once
// Which rooms the child has cleaned, kept in the settings store across launches: the key "Clean"
// followed by the room's scene name ("CleanBedroom") holds 1 once that room has been finished.
// Room numbers are those of the room selection: 1 "Bedroom", 2 "Study", 3 "Kitchen", 4 "Living".

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"

namespace game {

inline constexpr std::array<std::string_view, 4> kRoomScenes{"Bedroom", "Study", "Kitchen",
                                                             "Living"};

inline std::string cleanRoomKey(std::string_view scene) {
    return "Clean" + std::string(scene);
}

// Remembers that the room `scene` is clean; other scenes are not rooms and are not kept.
inline void markRoomClean(sh::Engine& engine, std::string_view scene) {
    if (std::find(kRoomScenes.begin(), kRoomScenes.end(), scene) != kRoomScenes.end())
        engine.prefs().set(cleanRoomKey(scene), 1);
}

// Whether room `room` (1 to 4) has been cleaned; false outside that range.
inline bool roomClean(sh::Engine& engine, int32_t room) {
    return room >= 1 && room <= int32_t(kRoomScenes.size()) &&
           engine.prefs().get(cleanRoomKey(kRoomScenes[size_t(room - 1)])) == 1;
}

inline bool houseClean(sh::Engine& engine) {
    for (int32_t room = 1; room <= int32_t(kRoomScenes.size()); ++room)
        if (!roomClean(engine, room)) return false;
    return true;
}

// A grown-up's fresh start: every room dirty again.
inline void resetCleanRooms(sh::Engine& engine) {
    for (const std::string_view scene : kRoomScenes) engine.prefs().remove(cleanRoomKey(scene));
}

}  // namespace game
