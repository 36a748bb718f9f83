// The settings file, read at start and written back after a change.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "file_input.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = fuzz::inputFile(".json");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    fuzz::writeInput(path, data, size);
    sh::Log log;
    log.setEcho(false);
    sh::Prefs prefs(log, path);
    prefs.set("GameSound", prefs.get("GameSound", 1) ^ 1);
    return 0;
}
