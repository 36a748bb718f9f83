// Uncommitted: writes a per-frame trace of every whole-room play for comparison.
#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include "game_run.h"
#include "platform/engine/scene_dump.h"
#include "platform/script/player.h"
#include "platform/script/script.h"

namespace {
// One play: its stage files are named from scripts and a stage, so "bedroom" and "tidy" give
// bedroom_tidy.play, while name labels the parsed script and the trace file.
struct P { const char* name; const char* scene; const char* scripts; std::vector<std::string> stages; };
TEST(TraceDump, All) {
    // Without TRACE_OUT the test skips. The value must name an existing directory, because
    // ofstream creates files but no directories.
    const char* out = std::getenv("TRACE_OUT");
    if (!out) GTEST_SKIP();
    std::vector<P> plays{
        {"BedroomFloorFirst", "Bedroom", "bedroom", {"tidy", "floor", "mirror", "finish"}},
        {"BedroomMirrorFirst", "Bedroom", "bedroom", {"tidy", "mirror", "floor", "finish"}},
        {"StudyTableFirst", "Study", "study", {"start", "table", "wardrobe", "floor", "finish"}},
        {"StudyFloorFirst", "Study", "study", {"start", "floor", "wardrobe", "table", "finish"}},
        {"KitchenFridgeFirst", "Kitchen", "kitchen", {"start", "fridge", "shelf", "sink", "finish"}},
        {"KitchenSinkFirst", "Kitchen", "kitchen", {"start", "sink", "shelf", "fridge", "finish"}},
        {"LivingSofaFirst", "Living", "living", {"start", "sofa", "tv", "window", "finish"}},
        {"LivingWindowFirst", "Living", "living", {"start", "window", "tv", "sofa", "finish"}}};
    for (auto& p : plays) {
        // Each play gets a fresh engine with the same seed, so no state carries over from the play
        // before.
        sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
        bool listed = false;
        e2e::setUpGame(engine, listed);
        ASSERT_TRUE(engine.loadSceneNow(p.scene));
        std::string text;
        // The stages are joined in listed order into one script, so a single player runs the whole
        // room.
        for (auto& s : p.stages) text += e2e::readScript(std::string(p.scripts) + "_" + s + ".play");
        auto parsed = sh::script::parse(text, p.name);
        sh::script::Player player(engine, parsed.script);
        std::ofstream f(std::string(out) + "/" + p.name + ".trace");
        // Kept across frames so each log line is written once, under the frame that first saw it;
        // lines logged while loading appear under frame 1.
        size_t logged = 0;
        uint64_t n = 0;
        // The cap of 36000 frames, 600 s of engine time, ends a play that would never finish.
        while (player.beforeFrame() && n < 60 * 600) {
            engine.step(1.0 / 60);
            ++n;
            for (; logged < engine.log().lines().size(); ++logged)
                f << n << " log " << engine.log().lines()[logged].text << "\n";
            std::string d = sh::dumpScene(engine).dump();
            // Both spellings of these names must hash alike, so one is rewritten before hashing.
            // No replacement contains its search text, so each loop ends.
            for (auto [from, to] : {std::pair{"VacuumCleanerDrag", "VaccumCleanerDrag"}, {"LivingRoomDrag", "LivingroomDrag"}, {"StudyRoomDrag", "StudyroomDrag"}})
                for (size_t at; (at = d.find(from)) != std::string::npos;) d.replace(at, std::string(from).size(), to);
            // Returning to decimal matters because the stream keeps its base, and the next frame
            // number would otherwise print in hex.
            f << n << " " << std::hex << std::hash<std::string>{}(d) << std::dec << "\n";
        }
        f << "frames " << n << " failed " << player.failed() << "\n";
    }
}
}
