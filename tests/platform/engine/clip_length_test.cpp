#include "platform/engine/clip_length.h"

#include <gtest/gtest.h>

#include "audio_test_clips.h"

using namespace audio_test;

namespace {

// An OGG stream cut to what the length reader needs: the first page with the Vorbis
// identification header, and a last page whose granule position counts the samples.
std::vector<char> ogg(uint32_t rate, uint64_t samples) {
    std::vector<char> b{'O', 'g', 'g', 'S', 0, 2};
    b.resize(b.size() + 8 + 4 + 4 + 4 + 1 + 1, 0);
    b.push_back(30);
    for (char c : std::string("\x01vorbis")) b.push_back(c);
    put32(b, 0);
    b.push_back(1);
    put32(b, rate);
    b.resize(b.size() + 20, 0);
    std::vector<char> last{'O', 'g', 'g', 'S', 0, 4};
    for (int i = 0; i < 8; ++i) last.push_back(char((samples >> (8 * i)) & 0xff));
    last.resize(last.size() + 13 + 10, 0);
    b.insert(b.end(), last.begin(), last.end());
    return b;
}

// A RIFF chunk whose size plus its 8-byte head is 2^32: a reader stepping in 32 bits stays put.
std::vector<char> wavWithWrappingChunk() {
    std::vector<char> b{'R', 'I', 'F', 'F'};
    put32(b, 0);
    for (char c : std::string("WAVELIST")) b.push_back(c);
    put32(b, 0xfffffff8);
    b.resize(b.size() + 16, 0);
    return b;
}

}  // namespace

TEST(ClipLength, ReadsWavAndOggHeadersAndRefusesOtherFiles) {
    const SoundsFolder folder;
    const std::string dir = folder.root() + "/sounds/";
    struct Case {
        const char* name;
        std::vector<char> bytes;
        double seconds;
    };
    const std::vector<Case> cases = {
        {"half.wav", wav(0.5), 0.5},
        // A writer that never came back to fix the size: trust what the file holds.
        {"streamed.wav", wav(0.25, 0x7fffffff), 0.25},
        {"song.ogg", ogg(44100, 44100 * 3), 3.0},
        {"text.wav", std::vector<char>{'h', 'e', 'l', 'l', 'o'}, -1},
        {"empty.ogg", {}, -1},
        {"wrapping.wav", wavWithWrappingChunk(), -1},
    };
    for (const Case& c : cases) {
        writeFile(dir + c.name, c.bytes);
        EXPECT_NEAR(sh::clipLengthSeconds(dir + c.name), c.seconds, 1e-4) << c.name;
    }
    EXPECT_LT(sh::clipLengthSeconds(dir + "absent.wav"), 0);
}
