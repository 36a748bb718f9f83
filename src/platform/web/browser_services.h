#pragma once
// What the game asks of the device, answered by the browser: links open in a new tab, the
// network is navigator.onLine, the screen is kept awake with a wake lock, the cursor is the
// canvas's, the language is the browser's. Quitting is the front end's (it shows the end picture).

#include "platform/engine/app_services.h"

namespace sh {

class BrowserServices final : public AppServices {
  public:
    // Only web links open; anything else (a store's app link, a script URL) is logged and kept
    // shut.
    bool openUrl(const std::string& url) override;
    void quit() override {}
    Reachability reachability() const override;
    void setScreenNeverSleeps(bool never) override;
    void setCursorVisible(bool visible) override;
    // navigator.language ("fr-CA").
    std::string systemLanguage() const override;
};

// Whether a link is one a browser tab may open: http or https.
bool isWebLink(const std::string& url);

}  // namespace sh
