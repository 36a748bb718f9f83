// Whole-room plays pinned to a committed digest (tests/e2e/golden/plays.digest): the log, the
// sounds and the scene every half second of each pinned play, hashed. Two runs in one process
// agreeing (determinism_test.cpp) cannot see a change that moves both alike; this can. A change
// to frame order, easing or random draws changes a digest on purpose: the failure prints the new
// line, which replaces the old one in a commit that says why the play moved (docs/script.md).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "room_plays.h"
#include "room_run.h"

namespace {

// FNV-1a, 64 bits: the same digest on every machine and compiler.
struct Digest {
    uint64_t value = 0xcbf29ce484222325u;
    void add(const std::string& text) {
        for (const unsigned char c : text) value = (value ^ c) * 0x100000001b3u;
        value = (value ^ '\n') * 0x100000001b3u;
    }
    std::string hex() const {
        char out[17];
        std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(value));
        return out;
    }
};

std::string digestOf(const e2e::RoomRun& run) {
    Digest d;
    for (const auto* part : {&run.log, &run.sounds, &run.scenes}) {
        d.add("--");
        for (const std::string& line : *part) d.add(line);
    }
    return d.hex();
}

// The praise voices "v1" to "v<n>" in the order they started.
std::vector<std::string> praiseVoices(const e2e::RoomRun& run) {
    std::vector<std::string> voices;
    for (const std::string& sound : run.sounds) {
        const std::string object = sound.substr(sound.find(' ') + 1);
        if (object.size() > 1 && object[0] == 'v' &&
            object.find_first_not_of("0123456789", 1) == std::string::npos)
            voices.push_back(object);
    }
    return voices;
}

struct Pin {
    std::string play;
    uint64_t seed = 0;
    std::string digest;
    friend void PrintTo(const Pin& p, std::ostream* os) { *os << p.play << " " << p.seed; }
};

std::vector<Pin> pins() {
    std::ifstream in(std::filesystem::path(SPARKLE_TEST_DATA).parent_path() / "golden" /
                     "plays.digest");
    std::vector<Pin> list;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Pin pin;
        if (words >> pin.play >> pin.seed >> pin.digest) list.push_back(pin);
    }
    return list;
}

const e2e::RoomPlay* playNamed(const std::string& name) {
    for (const auto& play : e2e::roomPlays())
        if (play.name == name) return &play;
    return nullptr;
}

class Golden : public ::testing::TestWithParam<Pin> {};

TEST_P(Golden, ThePlayIsTheCommittedOne) {
    const Pin& pin = GetParam();
    const e2e::RoomPlay* play = playNamed(pin.play);
    ASSERT_TRUE(play) << pin.play << " is no whole-room play";
    const std::string digest = digestOf(e2e::play(*play, pin.seed));
    EXPECT_EQ(digest, pin.digest) << "the play moved; if on purpose, the line is now\n"
                                  << pin.play << " " << pin.seed << " " << digest;
}

INSTANTIATE_TEST_SUITE_P(Pinned, Golden, ::testing::ValuesIn(pins()), [](const auto& p) {
    return p.param.play + "Seed" + std::to_string(p.param.seed);
});

// The seed is what the praise voices follow: another seed, another order, the same play.
TEST(GoldenSeeds, AnotherSeedChangesThePraiseVoicesOrderAndNothingTheChildDoes) {
    const e2e::RoomPlay* play = playNamed("KitchenSinkFirst");
    ASSERT_TRUE(play);
    const e2e::RoomRun five = e2e::play(*play, 5);
    const e2e::RoomRun six = e2e::play(*play, 6);
    const auto voicesFive = praiseVoices(five);
    ASSERT_GE(voicesFive.size(), 5u);
    EXPECT_EQ(voicesFive.size(), praiseVoices(six).size());
    EXPECT_NE(voicesFive, praiseVoices(six));
    EXPECT_EQ(five.scenes.size(), six.scenes.size());  // the play takes as long
}

}  // namespace
