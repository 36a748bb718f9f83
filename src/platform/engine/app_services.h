#pragma once
// What the game asks of the device: links, quitting, the network, screen sleep, the cursor, the
// system's language.
// Headless runs use RecordedServices, which performs nothing and remembers every call.

#include <string>
#include <vector>

namespace sh {

enum class Reachability { NotReachable, ViaCarrierNetwork, ViaLocalAreaNetwork };

class AppServices {
  public:
    virtual ~AppServices() = default;
    // Hands a link to the system's browser: an http or https address, or a page that ships with
    // the game ("pages/NAME.html"). False when it cannot: not such a link, a page that is not
    // there, or no browser to open it with.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual Reachability reachability() const = 0;
    virtual void setScreenNeverSleeps(bool never) = 0;
    virtual void setCursorVisible(bool visible) = 0;
    // The user's language as the system names it ("de_DE.UTF-8", "fr-CA"); "" when unknown.
    virtual std::string systemLanguage() const = 0;
};

class RecordedServices final : public AppServices {
  public:
    bool openUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return browser;
    }
    void quit() override { quitRequested = true; }
    Reachability reachability() const override { return network; }
    void setScreenNeverSleeps(bool never) override { screenNeverSleeps = never; }
    void setCursorVisible(bool visible) override { cursorVisible = visible; }
    std::string systemLanguage() const override { return language; }

    std::vector<std::string> openedUrls;
    bool browser = true;  // false: as a machine without a browser opener
    bool quitRequested = false;
    bool screenNeverSleeps = false;
    bool cursorVisible = true;
    Reachability network = Reachability::ViaLocalAreaNetwork;
    std::string language;  // what systemLanguage() answers
};

}  // namespace sh
