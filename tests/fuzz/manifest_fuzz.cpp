// The scene list.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "file_input.h"
#include "platform/engine/engine.h"

// Writes the input to this process's own .json file and has a fresh engine register scenes from
// it; no scene is loaded or stepped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = fuzz::inputFile(".json");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    fuzz::writeInput(path, data, size);
    sh::Engine engine({.echoLog = false});
    engine.registerScenesFromManifest(path);
    return 0;
}
