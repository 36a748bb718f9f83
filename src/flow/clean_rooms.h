#pragma once
// Which rooms the child has cleaned, kept in the settings store across launches: each room's
// key in the room list (flow/room_list.h), such as "CleanBedroom", holds 1 once that room has
// been finished. Room numbers are those of the room list and the room selection.

#include <cstdint>
#include <string_view>

#include "flow/room_list.h"
#include "platform/engine/engine.h"

namespace game {

// Remembers that the room `scene` is clean; other scenes are not rooms and are not kept.
inline void markRoomClean(sh::Engine& engine, std::string_view scene) {
    if (const Room* room = roomOfScene(engine, scene)) engine.prefs().set(room->cleanKey, 1);
}

// Whether room `number` has been cleaned; false outside the list.
inline bool roomClean(sh::Engine& engine, int32_t number) {
    const Room* room = roomNumbered(engine, number);
    return room && engine.prefs().get(room->cleanKey) == 1;
}

// Whether every room is clean; never for a game that knows no rooms.
inline bool houseClean(sh::Engine& engine) {
    const auto& list = rooms(engine);
    if (list.empty()) return false;
    for (const Room& room : list)
        if (engine.prefs().get(room.cleanKey) != 1) return false;
    return true;
}

// A grown-up's fresh start: every room dirty again.
inline void resetCleanRooms(sh::Engine& engine) {
    for (const Room& room : rooms(engine)) engine.prefs().remove(room.cleanKey);
}

}  // namespace game
