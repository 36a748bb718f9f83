#pragma once
// What the game asks of the device: links, quitting, the network, screen sleep, the cursor.
// Headless runs use RecordedServices, which performs nothing and remembers every call.

#include <string>
#include <vector>

namespace sh {

enum class Reachability { NotReachable, ViaCarrierNetwork, ViaLocalAreaNetwork };

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual Reachability reachability() const = 0;
    virtual void setScreenNeverSleeps(bool never) = 0;
    virtual void setCursorVisible(bool visible) = 0;
};

class RecordedServices final : public AppServices {
public:
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void quit() override { quitRequested = true; }
    Reachability reachability() const override { return network; }
    void setScreenNeverSleeps(bool never) override { screenNeverSleeps = never; }
    void setCursorVisible(bool visible) override { cursorVisible = visible; }

    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    bool screenNeverSleeps = false;
    bool cursorVisible = true;
    Reachability network = Reachability::ViaLocalAreaNetwork;
};

}  // namespace sh
