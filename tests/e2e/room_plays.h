#pragma once
// Every room cleaned by script in two task orders: the stage scripts of each play, and the lines
// each play writes exactly once.

#include <ostream>
#include <string>
#include <vector>

#include "game_run.h"

namespace e2e {

struct RoomPlay {
    const char* name;
    const char* scene;
    const char* scripts;  // tests/e2e/scripts/<scripts>_<stage>.play
    std::vector<std::string> stages;
    std::vector<std::string> logOnce;
    friend void PrintTo(const RoomPlay& p, std::ostream* os) { *os << p.name; }
};

// The play's stage scripts, one after the other.
inline std::string playText(const RoomPlay& play) {
    std::string text;
    for (const auto& stage : play.stages)
        text += readScript(std::string(play.scripts) + "_" + stage + ".play");
    return text;
}

inline const std::vector<std::string> kBedroomLog{"items placed", "show cleaner",
                                                  "Bedroom cleaning done"};
inline const std::vector<std::string> kStudyLog{"table-button",        "wardrobe-button",
                                                "floor-waste-button",  "pencils placed",
                                                "floor cleaning done", "study room cleaning done"};
inline const std::vector<std::string> kKitchenLog{
    "fridge-button",           "shelf-button", "sink-button", "fridge items placedd",
    "washing bowls completed", "scene ended"};
inline const std::vector<std::string> kLivingLog{"sofa-button",   "tv-table-button",
                                                 "window-button", "toys placedd",
                                                 "discs placedd", "scene completed"};
inline const std::vector<std::string> kBathroomLog{"tub-button",
                                                   "basin-button",
                                                   "laundry-button",
                                                   "bath toys placed",
                                                   "bath ring scrubbed",
                                                   "tub rinsed",
                                                   "toothbrushes placed",
                                                   "tap turned off",
                                                   "cabinet shut",
                                                   "washing",
                                                   "clothes in the machine",
                                                   "laundry hung",
                                                   "bathroom cleaning done"};

inline const std::vector<RoomPlay> kRoomPlays{
    {"BedroomFloorFirst", "Bedroom", "bedroom", {"tidy", "floor", "mirror", "finish"}, kBedroomLog},
    {"BedroomMirrorFirst",
     "Bedroom",
     "bedroom",
     {"tidy", "mirror", "floor", "finish"},
     kBedroomLog},
    {"StudyTableFirst",
     "Study",
     "study",
     {"start", "table", "wardrobe", "floor", "finish"},
     kStudyLog},
    {"StudyFloorFirst",
     "Study",
     "study",
     {"start", "floor", "wardrobe", "table", "finish"},
     kStudyLog},
    {"KitchenFridgeFirst",
     "Kitchen",
     "kitchen",
     {"start", "fridge", "shelf", "sink", "finish"},
     kKitchenLog},
    {"KitchenSinkFirst",
     "Kitchen",
     "kitchen",
     {"start", "sink", "shelf", "fridge", "finish"},
     kKitchenLog},
    {"LivingSofaFirst",
     "Living",
     "living",
     {"start", "sofa", "tv", "window", "finish"},
     kLivingLog},
    {"LivingWindowFirst",
     "Living",
     "living",
     {"start", "window", "tv", "sofa", "finish"},
     kLivingLog},
    {"BathroomTubFirst",
     "Bathroom",
     "bathroom",
     {"start", "tub", "basin", "laundry", "finish"},
     kBathroomLog},
    {"BathroomLaundryFirst",
     "Bathroom",
     "bathroom",
     {"start", "laundry", "basin", "tub", "finish"},
     kBathroomLog},
};

}  // namespace e2e
