#pragma once
// Writes small sound files for audio tests into a fresh temporary sounds folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace audio_test {

inline void put32(std::vector<char>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(char((v >> (8 * i)) & 0xff));
}

// A mono 16-bit WAV of `seconds` at 22050 Hz; `claimed` overrides the data chunk's size.
inline std::vector<char> wav(double seconds, int64_t claimed = -1) {
    const uint32_t bytes = uint32_t(seconds * 22050) * 2;
    std::vector<char> b{'R', 'I', 'F', 'F'};
    put32(b, 36 + bytes);
    for (char c : std::string("WAVEfmt ")) b.push_back(c);
    put32(b, 16);
    b.insert(b.end(), {1, 0, 1, 0});
    put32(b, 22050);
    put32(b, 44100);
    b.insert(b.end(), {2, 0, 16, 0});
    for (char c : std::string("data")) b.push_back(c);
    put32(b, claimed >= 0 ? uint32_t(claimed) : bytes);
    b.resize(b.size() + bytes, 0);
    return b;
}

// An assets folder with an empty "sounds" folder in it.
struct SoundsFolder {
    SoundsFolder() { std::filesystem::create_directories(scratch.path() / "sounds"); }
    std::string root() const { return scratch.path().string(); }
    ScratchDir scratch;
};

inline void writeFile(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace audio_test
