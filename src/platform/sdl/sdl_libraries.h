#pragma once
// SDL's image and font libraries, started on first use and shut down with the last user, which
// may be on another thread (the sound device's closing).

namespace sh {

class SdlLibraries {
  public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace sh
