/*
 * On Linux, scans a folder's entry names and stops at the first that marks a graphics device.
 */
#include "platform/sdl/graphics_device.h"

#include <string>
#include <system_error>

namespace sh {

bool hasGraphicsDevice(const std::filesystem::path& dri) {
#ifdef __linux__
    std::error_code ec;
    // With an error code a missing folder does not throw; the loop ends and the answer is false.
    for (std::filesystem::directory_iterator it(dri, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return false;
#else
    (void)dri;
    return true;
#endif
}

}  // namespace sh
