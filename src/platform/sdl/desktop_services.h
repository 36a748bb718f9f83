#pragma once
// The device services of a desktop run: links open in the system's browser through SDL. The
// window keeps the screen awake and shows the cursor by itself; quitting is the engine's flag.

#include <optional>
#include <string>

#include "platform/engine/app_services.h"
#include "platform/engine/system_language.h"

namespace sh {

class DesktopServices final : public AppServices {
  public:
    // Opens http and https links only: a link is the game's own page, never a program or a file.
    void openUrl(const std::string& url) override;
    void quit() override {}
    // What the system shows (platform/sdl/network_state.h) unless `network` says otherwise.
    Reachability reachability() const override;
    void setScreenNeverSleeps(bool) override {}
    void setCursorVisible(bool) override {}
    // The locale's language, as LC_ALL, LC_MESSAGES or LANG name it.
    std::string systemLanguage() const override { return environmentLocale(); }

    std::optional<Reachability> network;  // set: answered instead of the system's state
};

// Whether `url` is an http or https link with a host.
bool isWebLink(const std::string& url);

}  // namespace sh
