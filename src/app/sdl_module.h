#pragma once
// The SDL front ends (platform/sdl/front_ends.h) from their module, sparkle-house-sdl.so, loaded
// the first time they are wanted: a headless run that takes no screenshot never loads SDL. The
// module is looked for only where the program's own build or package puts it, seen from the
// program's own path.

#include <memory>
#include <string>

#include "platform/sdl/front_ends.h"

namespace app {

// The table, or nullptr when the module cannot be loaded (why says so).
const sh::SdlFrontEnds* loadSdlFrontEnds(std::string& why);

// Headless screenshots that load the module with the first one taken.
class LazyScreenshots final : public sh::Screenshots {
  public:
    LazyScreenshots(sh::Engine& engine, std::string folder)
        : engine_(engine), folder_(std::move(folder)) {}
    std::string screenshot(const std::string& path) override;

  private:
    sh::Engine& engine_;
    std::string folder_;
    std::unique_ptr<sh::Screenshots> drawing_;
};

}  // namespace app
