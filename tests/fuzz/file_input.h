#pragma once
// The targets whose code reads a file write each input to one file of their own process.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace fuzz {

inline const std::string& inputFile(const char* ext) {
    static const std::string path =
        "/tmp/sparkle-fuzz-" + std::to_string(getpid()) + "/input" + ext;
    return path;
}

inline void writeInput(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace fuzz
