#pragma once
// Every room of the game's room list cleaned by script in two task orders. A room's plays are
// tests/e2e/scripts/<room>.plays, <room> its scene name in lower case:
//
//   play BedroomFloorFirst tidy floor mirror finish   a play: its name, then its stages, each
//                                                     the script <room>_<stage>.play
//   once Bedroom cleaning done                        a line each play logs exactly once
//   before tidy                                       a stage before the task buttons come alive
//   task floor_button floor                           a task button and the stage it opens

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "flow/room_list.h"
#include "game_run.h"

namespace e2e {

struct RoomPlay {
    std::string name;
    std::string scene;
    std::string scripts;  // tests/e2e/scripts/<scripts>_<stage>.play
    std::vector<std::string> stages;
    std::vector<std::string> logOnce;
    friend void PrintTo(const RoomPlay& p, std::ostream* os) { *os << p.name; }
};

// The play's stage scripts, one after the other.
inline std::string playText(const RoomPlay& play) {
    std::string text;
    for (const auto& stage : play.stages) text += readScript(play.scripts + "_" + stage + ".play");
    return text;
}

// The name a room's scripts start with: its scene's in lower case.
inline std::string scriptsOf(std::string scene) {
    std::transform(scene.begin(), scene.end(), scene.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return scene;
}

// The plays of one room, from its .plays file; none when it has no such file.
inline std::vector<RoomPlay> playsOf(const std::string& scene) {
    const std::string scripts = scriptsOf(scene);
    std::istringstream in(readScript(scripts + ".plays"));
    std::vector<RoomPlay> plays;
    std::vector<std::string> once;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("once ")) once.push_back(line.substr(5));
        if (!line.starts_with("play ")) continue;
        std::istringstream words(line.substr(5));
        RoomPlay play{.scene = scene, .scripts = scripts};
        words >> play.name;
        for (std::string stage; words >> stage;) play.stages.push_back(stage);
        plays.push_back(std::move(play));
    }
    for (RoomPlay& play : plays) play.logOnce = once;
    return plays;
}

// A room's task buttons and the stage script of each, from its .plays file.
struct RoomTasks {
    std::string name;  // the room's scene
    std::string scene;
    std::string scripts;
    std::vector<std::string> before;                         // stages before the buttons come alive
    std::vector<std::pair<std::string, std::string>> tasks;  // button, stage
    friend void PrintTo(const RoomTasks& r, std::ostream* os) { *os << r.name; }
};

inline RoomTasks tasksOf(const std::string& scene) {
    RoomTasks room{.name = scene, .scene = scene, .scripts = scriptsOf(scene)};
    std::istringstream in(readScript(room.scripts + ".plays"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, button, stage;
        words >> kind;
        if (kind == "before" && words >> stage) room.before.push_back(stage);
        if (kind == "task" && words >> button >> stage) room.tasks.emplace_back(button, stage);
    }
    return room;
}

// The rooms of the game's room list.
inline std::vector<game::Room> listedRooms() {
    std::ifstream in(SPARKLE_ASSETS_DIR "/scenes/scenes.json");
    std::vector<std::string> faults;
    return game::readRooms(nlohmann::json::parse(in, nullptr, false), faults);
}

// Every room's task buttons, in the order of the room list.
inline const std::vector<RoomTasks>& roomTasks() {
    static const std::vector<RoomTasks> all = [] {
        std::vector<RoomTasks> list;
        for (const game::Room& room : listedRooms()) list.push_back(tasksOf(room.scene));
        return list;
    }();
    return all;
}

// Every room's plays, in the order of the room list.
inline const std::vector<RoomPlay>& roomPlays() {
    static const std::vector<RoomPlay> plays = [] {
        std::vector<RoomPlay> all;
        for (const game::Room& room : listedRooms())
            for (RoomPlay& play : playsOf(room.scene)) all.push_back(std::move(play));
        return all;
    }();
    return plays;
}

}  // namespace e2e
