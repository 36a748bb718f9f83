// The parents' settings file, read over the options before the command line.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "app/config_file.h"
#include "file_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = fuzz::inputFile(".conf");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    fuzz::writeInput(path, data, size);
    app::Options o;
    app::readConfigFile(path, o);
    return 0;
}
