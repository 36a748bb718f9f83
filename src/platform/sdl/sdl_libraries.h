#pragma once
// SDL's image and font libraries, started on first use and shut down with the last user.

namespace sh {

class SdlLibraries {
public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace sh
