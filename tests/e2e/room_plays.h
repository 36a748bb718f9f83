#pragma once
// Every room of the game's room list cleaned by script in two task orders. A room's plays are
// tests/e2e/scripts/<room>.plays, <room> its scene name in lower case:
//
//   play BedroomFloorFirst tidy floor mirror finish   a play: its name, then its stages, each
//                                                     the script <room>_<stage>.play
//   once Bedroom cleaning done                        a line each play logs exactly once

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

// The plays of one room, from its .plays file; none when it has no such file.
inline std::vector<RoomPlay> playsOf(const std::string& scene) {
    std::string scripts = scene;
    std::transform(scripts.begin(), scripts.end(), scripts.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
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

// Every room's plays, in the order of the room list.
inline const std::vector<RoomPlay>& roomPlays() {
    static const std::vector<RoomPlay> plays = [] {
        std::ifstream in(SPARKLE_ASSETS_DIR "/scenes/scenes.json");
        std::vector<std::string> faults;
        std::vector<RoomPlay> all;
        for (const game::Room& room :
             game::readRooms(nlohmann::json::parse(in, nullptr, false), faults))
            for (RoomPlay& play : playsOf(room.scene)) all.push_back(std::move(play));
        return all;
    }();
    return plays;
}

}  // namespace e2e
