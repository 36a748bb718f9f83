/*
 * Turns the scene list into checked rooms and answers lookups from a copy kept for the run. The
 * first call of rooms() goes through readRoomFile(), which reads the text, has readRooms() check
 * it and logs the faults; roomNumbered() and roomOfScene() search the kept result. One fault
 * empties the whole list, so callers get a complete list or none. readRooms() needs neither engine
 * nor file and can check a document by itself.
 */
#include "flow/room_list.h"

#include <algorithm>
#include <optional>

#include "platform/engine/assets.h"
#include "platform/engine/regular_file.h"

namespace game {

namespace {

// The list as read once for this run.
struct RoomListCache : sh::EngineService {
    // Unset means not read yet, while an empty list means read and found missing or wrong; that
    // difference keeps a bad file from being read and logged again on each call.
    std::optional<std::vector<Room>> rooms;
};

// A scene list is a few lines; anything near this is not one.
constexpr size_t kMaxSceneList = 1 << 20;

std::vector<Room> readRoomFile(sh::Engine& engine) {
    const std::string path = engine.service<sh::Assets>().root() + "/scenes/scenes.json";
    std::string text, why;
    if (!sh::readRegularFile(path, kMaxSceneList, text, why)) {
        engine.log().error("room list " + path + ": " + why);
        return {};
    }
    std::vector<std::string> faults;
    // With exceptions off, text that is not JSON parses to a discarded value; that is no object,
    // so readRooms() reports it as having no "rooms" list.
    std::vector<Room> list = readRooms(nlohmann::json::parse(text, nullptr, false), faults);
    for (const std::string& fault : faults) engine.log().error("room list " + path + ": " + fault);
    return list;
}

// A text field of a room entry; "" with a fault when it is missing, empty or not text.
std::string textOf(const nlohmann::json& entry, const char* key, size_t index,
                   std::vector<std::string>& faults) {
    const auto it = entry.find(key);
    // The type is tested before the text is taken, since get<std::string>() throws on a number or
    // null.
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) {
        faults.push_back("room " + std::to_string(index + 1) + " needs a \"" + key + "\" text");
        return "";
    }
    return it->get<std::string>();
}

}  // namespace

std::vector<Room> readRooms(const nlohmann::json& sceneList, std::vector<std::string>& faults) {
    // Faults the caller brought along are not held against this list; only a growth from here on
    // empties it.
    const size_t before = faults.size();
    if (!sceneList.is_object() || !sceneList.contains("rooms") || !sceneList["rooms"].is_array()) {
        faults.push_back("there is no \"rooms\" list");
        return {};
    }
    // Without a "scenes" entry the search below runs over an empty array, so each room that names
    // a scene gets a fault.
    const nlohmann::json& scenes = sceneList.value("scenes", nlohmann::json::array());
    std::vector<Room> list;
    for (const nlohmann::json& entry : sceneList["rooms"]) {
        const size_t index = list.size();
        if (!entry.is_object()) {
            faults.push_back("room " + std::to_string(index + 1) + " is not an object");
            // An empty room holds the place so that later numbers stay right: if the second of
            // three entries is a plain number, the third is still reported as room 3.
            list.emplace_back();
            continue;
        }
        Room room{.number = int32_t(index + 1),
                  .scene = textOf(entry, "scene", index, faults),
                  .card = textOf(entry, "card", index, faults),
                  .cleanKey = textOf(entry, "cleanKey", index, faults)};
        if (!room.scene.empty() &&
            std::find(scenes.begin(), scenes.end(), room.scene) == scenes.end())
            faults.push_back("room " + std::to_string(index + 1) + "'s scene '" + room.scene +
                             "' is not in the scene list");
        // Empty texts are not compared, as textOf() has already reported them; two rooms without a
        // scene would otherwise count as a repeated one too.
        for (const Room& other : list) {
            if (!room.scene.empty() && other.scene == room.scene)
                faults.push_back("the scene '" + room.scene + "' is listed twice");
            if (!room.cleanKey.empty() && other.cleanKey == room.cleanKey)
                faults.push_back("the key '" + room.cleanKey + "' is listed twice");
        }
        list.push_back(std::move(room));
    }
    if (faults.size() != before) return {};
    return list;
}

const std::vector<Room>& rooms(sh::Engine& engine) {
    auto& cache = engine.service<RoomListCache>();
    // The list is filled once and not changed afterwards here, so the Room pointers handed out
    // below stay valid as long as the cache does.
    if (!cache.rooms) cache.rooms = readRoomFile(engine);
    return *cache.rooms;
}

const Room* roomNumbered(sh::Engine& engine, int32_t number) {
    const auto& list = rooms(engine);
    // The lower bound is tested while the number is still signed. A number of 0, such as a
    // selection that was never made, gives nullptr, and 1 gives the entry at index 0.
    if (number < 1 || size_t(number) > list.size()) return nullptr;
    return &list[size_t(number - 1)];
}

// The match is exact, including upper and lower case. readRooms() refuses a scene listed twice, so
// the first match is the only one.
const Room* roomOfScene(sh::Engine& engine, std::string_view scene) {
    for (const Room& room : rooms(engine))
        if (room.scene == scene) return &room;
    return nullptr;
}

}  // namespace game
