/*
 * Checks the list of rooms: the game's own against the stored numbers, keys and the selection
 * scene, then lists with a fault, then no list at all. The scene file is parsed here directly and
 * searched with objectAt and componentOf, so the list is compared with what the scene really
 * holds. readRooms hands its faults back in a vector, while the calls that take an engine report
 * through its log. The asset root is set before the first question about rooms.
 */
#include "flow/room_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "flow/clean_rooms.h"
#include "platform/engine/assets.h"

namespace game::test {
namespace {

// Parsing without exceptions turns a missing or broken file into a discarded value instead of a
// throw.
nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// The list `key` of a scene file's object; an empty list when it has none.
const nlohmann::json& listOf(const nlohmann::json& object, const char* key) {
    // Static, because the function returns a reference that must outlive the call. Any other
    // result points into the given object and lasts only as long as that does.
    static const nlohmann::json kNone = nlohmann::json::array();
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : kNone;
}

// The object at `path` ("ui/bedroomButton") among a scene file's objects; null when there is none.
const nlohmann::json* objectAt(const nlohmann::json& objects, const std::string& path) {
    const size_t slash = path.find('/');
    // For "ui/bedroomButton" the head is "ui", and "bedroomButton" is then looked for among its
    // children. Without a slash the head is the whole path.
    const std::string head = path.substr(0, slash);
    for (const auto& o : objects)
        if (o.value("name", "") == head) {
            if (slash == std::string::npos) return &o;
            // The first object with the head's name decides: when the rest is not below it, a
            // later one of the same name is not tried.
            return objectAt(listOf(o, "children"), path.substr(slash + 1));
        }
    return nullptr;
}

// Gives the first component of the type, as a pointer into the object's own JSON, or null when
// there is none.
const nlohmann::json* componentOf(const nlohmann::json& object, const std::string& type) {
    for (const auto& c : listOf(object, "components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// The stored numbers and keys come first and never move: prefs and the selection rely on them.
TEST(RoomList, TheGamesListKeepsTheStoredNumbersAndKeysAndMatchesTheSelection) {
    sh::Engine engine({.echoLog = false});
    engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
    const auto& list = rooms(engine);
    EXPECT_EQ(engine.log().errorCount(), 0u);
    ASSERT_GE(list.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> stored = {{"Bedroom", "CleanBedroom"},
                                                                     {"Study", "CleanStudy"},
                                                                     {"Kitchen", "CleanKitchen"},
                                                                     {"Living", "CleanLiving"}};
    for (size_t i = 0; i < stored.size(); ++i) {
        // Numbers start at 1 and follow the order of the list, so the room at index 0 has number
        // 1.
        EXPECT_EQ(list[i].number, int32_t(i + 1));
        EXPECT_EQ(list[i].scene, stored[i].first);
        EXPECT_EQ(list[i].cleanKey, stored[i].second);
    }

    const nlohmann::json selection = readJson(SPARKLE_ASSETS_DIR "/scenes/Selection.json");
    const nlohmann::json& objects = selection["objects"];
    const nlohmann::json* cards = objectAt(objects, "cleanRooms");
    ASSERT_TRUE(cards);
    const nlohmann::json& sparkles = (*componentOf(*cards, "CleanRoomCards"))["sparkles"];
    // One sparkle for each room; the loop below relies on it when it takes index number - 1.
    ASSERT_EQ(sparkles.size(), list.size());
    for (const Room& room : list) {
        SCOPED_TRACE(room.scene);
        const nlohmann::json* card = objectAt(objects, room.card);
        ASSERT_TRUE(card) << room.card;
        const nlohmann::json* button = componentOf(*card, "SpriteButton");
        ASSERT_TRUE(button);
        // The fallback of 0 is no room's number, so a button without the field fails here.
        EXPECT_EQ(button->value("ObjectNumber", 0), room.number);
        EXPECT_EQ(button->value("TouchUp", ""), "sel");
        // The room's sparkle sits on its own card.
        EXPECT_EQ(sparkles[size_t(room.number - 1)].get<std::string>().rfind(room.card + "/", 0),
                  0u);
    }
}

TEST(RoomList, AFaultyListGivesNoRoomsAndSaysWhy) {
    struct Case {
        const char* list;
        const char* fault;
    };
    // Each list has a single fault, so exactly one message is expected and its whole text is
    // compared.
    const Case cases[] = {
        {R"({"scenes": ["Bedroom"]})", "there is no \"rooms\" list"},
        {R"([1, 2])", "there is no \"rooms\" list"},
        {R"({"scenes": ["Bedroom"], "rooms": [3]})", "room 1 is not an object"},
        {R"({"scenes": ["Bedroom"], "rooms": [{"scene": "Bedroom", "card": "c"}]})",
         "room 1 needs a \"cleanKey\" text"},
        {R"({"scenes": ["Bedroom"], "rooms": [{"scene": "", "card": "c", "cleanKey": "k"}]})",
         "room 1 needs a \"scene\" text"},
        {R"({"scenes": ["Bedroom"], "rooms": [{"scene": "Attic", "card": "c", "cleanKey": "k"}]})",
         "room 1's scene 'Attic' is not in the scene list"},
        {R"({"scenes": ["A", "B"], "rooms": [{"scene": "A", "card": "c", "cleanKey": "k"},
                                            {"scene": "A", "card": "d", "cleanKey": "l"}]})",
         "the scene 'A' is listed twice"},
        {R"({"scenes": ["A", "B"], "rooms": [{"scene": "A", "card": "c", "cleanKey": "k"},
                                            {"scene": "B", "card": "d", "cleanKey": "k"}]})",
         "the key 'k' is listed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        std::vector<std::string> faults;
        // One fault empties the whole result: in the last two cases room A is fine by itself and
        // is still not returned.
        EXPECT_TRUE(readRooms(nlohmann::json::parse(c.list), faults).empty());
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0], c.fault);
    }
}

// Without a readable list nothing is guessed: no room is opened, kept or celebrated.
TEST(RoomList, WithoutAListTheGameKnowsNoRoomsAndSaysSoOnce) {
    sh::Engine engine({.echoLog = false});
    engine.service<sh::Assets>().setRoot(testing::TempDir() + "/no-assets-here");
    markRoomClean(engine, "Bedroom");
    EXPECT_FALSE(roomClean(engine, 1));
    // With no rooms there is none left to clean, yet that must not count as a clean house.
    EXPECT_FALSE(houseClean(engine));
    EXPECT_EQ(roomNumbered(engine, 1), nullptr);
    EXPECT_EQ(roomOfScene(engine, "Bedroom"), nullptr);
    // Five calls have needed the list by now, but its absence is logged only once.
    EXPECT_EQ(engine.log().errorCount(), 1u);
    ASSERT_FALSE(engine.log().lines().empty());
    EXPECT_NE(engine.log().lines().back().text.find("no-assets-here/scenes/scenes.json"),
              std::string::npos);
}

}  // namespace
}  // namespace game::test
