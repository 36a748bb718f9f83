#pragma once
// Whether the machine has a graphics device that GL could draw on. Without one, GL on Linux is
// Mesa's rasteriser on the CPU, which draws the game's frames with about four times the CPU time
// of SDL's own software renderer, loads some 80 MB of compiler and shows the first frame about 80
// ms later.

#include <filesystem>

namespace sh {

// True when `dri` (the kernel's DRM folder) lists a card or a render node; always true off
// Linux, where GL is the system's own.
bool hasGraphicsDevice(const std::filesystem::path& dri = "/dev/dri");

}  // namespace sh
