#include "platform/engine/clip_length.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace sh {

namespace {

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t le64(const unsigned char* p) {
    return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32;
}

double wavLength(const std::vector<unsigned char>& b) {
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = le32(&b[at + 4]);
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && at + 8 + 12 <= b.size())
            byteRate = le32(&b[at + 16]);
        // A data chunk may claim more than the file holds (streamed writers); trust the file.
        if (std::memcmp(&b[at], "data", 4) == 0 && byteRate > 0) {
            const size_t held = std::min<size_t>(size, b.size() - at - 8);
            return double(held) / double(byteRate);
        }
        // In 64 bits: a size near 4 GiB must not wrap the step to nothing.
        at += 8 + size_t(size) + (size & 1);
    }
    return -1;
}

double oggLength(const std::vector<unsigned char>& b) {
    static const unsigned char kVorbisId[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    const auto id = std::search(b.begin(), b.end(), std::begin(kVorbisId), std::end(kVorbisId));
    if (id == b.end() || b.end() - id < 16) return -1;
    const uint32_t rate = le32(&*(id + 12));
    if (rate == 0) return -1;
    // The last page's granule position is the total number of samples.
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (std::memcmp(&b[at], "OggS", 4) == 0) return double(le64(&b[at + 6])) / rate;
        if (at == 0) break;
    }
    return -1;
}

}  // namespace

double clipLengthSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    return clipLengthSeconds(std::vector<unsigned char>{std::istreambuf_iterator<char>(in), {}});
}

double clipLengthSeconds(const std::vector<unsigned char>& b) {
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 &&
        std::memcmp(&b[8], "WAVE", 4) == 0)
        return wavLength(b);
    if (b.size() >= 27 && std::memcmp(b.data(), "OggS", 4) == 0) return oggLength(b);
    return -1;
}

}  // namespace sh
