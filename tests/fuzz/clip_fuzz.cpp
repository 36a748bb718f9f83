// Sound-file bytes, read for their playing time.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/clip_length.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sh::clipLengthSeconds(std::vector<unsigned char>(data, data + size));
    return 0;
}
