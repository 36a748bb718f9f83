/*
 * Checks that praise starts the sparkles and one random voice, and that voices and pick sounds are
 * drawn from their whole range.
 */
#include "rooms/common/praise.h"

#include <set>

#include "rooms/common/pick_sound.h"
#include "rooms/common/room_scene.h"

namespace game::test {
namespace {

using Praise = RoomScene;

std::string newestClip(sh::Engine& engine) {
    // The last entry is taken as the newest sound; with no voices the empty name matches no
    // expected clip, so the comparison fails.
    const auto voices = engine.service<sh::AudioSystem>().voices();
    return voices.empty() ? "" : voices.back().clip;
}

TEST_F(Praise, SparklesAndOneVoice) {
    praise(engine);
    EXPECT_TRUE(playing(engine.find("task")));
    int voices = 0;
    for (int n = 1; n <= 7; ++n) voices += playing(engine.find("v" + std::to_string(n)));
    EXPECT_EQ(voices, 1);
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

// Both ends of each range are drawn, and nothing outside it.
TEST_F(Praise, DrawsEveryVoiceAndEveryPickSound) {
    struct Case {
        void (*play)(sh::Engine&);
        const char* clipPrefix;
        size_t count;
    };
    for (const Case c : {Case{praise, "voice", 7}, Case{playPickSound, "pick", 6}}) {
        std::set<std::string> heard;
        // With even, independent draws, 300 tries make a missed clip practically impossible.
        // Comparing whole sets catches a clip never drawn as well as an unexpected one.
        for (int i = 0; i < 300; ++i) {
            c.play(engine);
            heard.insert(newestClip(engine));
        }
        std::set<std::string> expected;
        for (size_t n = 1; n <= c.count; ++n) expected.insert(c.clipPrefix + std::to_string(n));
        EXPECT_EQ(heard, expected) << c.clipPrefix;
    }
}

TEST_F(Praise, MissingVoiceIsTheScenesFault) {
    // All seven go, so whichever number is drawn finds no voice; the sparkles must still play and
    // one error be logged.
    for (int n = 1; n <= 7; ++n) engine.find("v" + std::to_string(n)).destroyImmediate();
    praise(engine);
    EXPECT_TRUE(playing(engine.find("task")));
    EXPECT_EQ(engine.log().errorCount(), 1u);
}

}  // namespace
}  // namespace game::test
