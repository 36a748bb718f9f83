// Play-script text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/script/script.h"

// Parses the input as one play script under a fixed name, without running it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sh::script::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.play");
    return 0;
}
