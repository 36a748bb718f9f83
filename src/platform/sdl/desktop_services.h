#pragma once
// The device services of a desktop run: links open in the system's browser through SDL. The
// window keeps the screen awake and shows the cursor by itself; quitting is the engine's flag.

#include <string>

#include "platform/engine/app_services.h"
#include "platform/engine/system_language.h"

namespace sh {

class DesktopServices final : public AppServices {
  public:
    // Opens http and https links only: a link is the game's own page, never a program or a file.
    void openUrl(const std::string& url) override;
    void quit() override {}
    Reachability reachability() const override { return Reachability::ViaLocalAreaNetwork; }
    void setScreenNeverSleeps(bool) override {}
    void setCursorVisible(bool) override {}
    // The locale's language, as LC_ALL, LC_MESSAGES or LANG name it.
    std::string systemLanguage() const override { return environmentLocale(); }
};

// Whether `url` is an http or https link with a host.
bool isWebLink(const std::string& url);

}  // namespace sh
