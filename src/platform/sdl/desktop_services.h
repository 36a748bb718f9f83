#pragma once
// The device services of a desktop run: links open in the system's browser through SDL (which
// starts xdg-open without a shell). The window keeps the screen awake and shows the cursor by
// itself; quitting is the engine's flag.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/app_services.h"
#include "platform/engine/system_language.h"

namespace sh {

class DesktopServices final : public AppServices {
  public:
    // Opens http and https links and the game's own pages (as file:// addresses of `pagesDir`),
    // never a program or another file. Without an opener on the PATH it opens nothing and says so.
    bool openUrl(const std::string& url) override;
    void quit() override {}
    // What the system shows (platform/sdl/network_state.h) unless `network` says otherwise.
    Reachability reachability() const override;
    void setScreenNeverSleeps(bool) override {}
    void setCursorVisible(bool) override {}
    // The locale's language, as LC_ALL, LC_MESSAGES or LANG name it.
    std::string systemLanguage() const override { return environmentLocale(); }

    std::optional<Reachability> network;  // set: answered instead of the system's state
    std::filesystem::path pagesDir;       // where the game's pages are installed
};

// Whether `url` is an http or https link with a host.
bool isWebLink(const std::string& url);
// Whether `url` names one of the game's own pages: "pages/" then letters, digits and "-", ".html".
bool isGamePage(const std::string& url);
// The file:// address of an absolute path, every byte outside [A-Za-z0-9/._~-] as %XX.
std::string fileUrl(const std::filesystem::path& path);

}  // namespace sh
