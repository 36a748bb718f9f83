#pragma once
// The game's rooms, declared once in the scene list (assets/scenes/scenes.json, its "rooms") in
// the order of their numbers: the first entry is room 1, the number the room selection's card
// sends. Each entry names the room's scene, its card in the room selection and the settings key
// that remembers it clean:
//
//   {"scene": "Bedroom", "card": "ui/bedroomButton", "cleanKey": "CleanBedroom"}
//
// The list is read from the assets folder on first use. A list that is missing or wrong is the
// assets' fault, logged once; the game then knows no rooms rather than guessing.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

namespace game {

struct Room {
    int32_t number = 0;    // 1 for the first entry
    std::string scene;     // the scene's name, also the room's name in logs and tests
    std::string card;      // the room's card in the "Selection" scene, by its path there
    std::string cleanKey;  // the settings key that holds 1 once the room is clean
};

// The rooms of the scene list; empty when it could not be read.
const std::vector<Room>& rooms(sh::Engine& engine);
// Room `number`; nullptr outside the list.
const Room* roomNumbered(sh::Engine& engine, int32_t number);
// The room whose scene is `scene`; nullptr for scenes that are not rooms.
const Room* roomOfScene(sh::Engine& engine, std::string_view scene);

// The rooms of a scene list's document; each fault found is added to `faults`, and a list with
// any fault gives no rooms.
std::vector<Room> readRooms(const nlohmann::json& sceneList, std::vector<std::string>& faults);

}  // namespace game
