#pragma once
// An engine with a recorded device and a simulated ad SDK, stepped at the headless frame time.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "ads/mob_ads_network.h"
#include "platform/ads/ad_platform.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "platform/engine/engine.h"

namespace game::test {

class AdsFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    std::shared_ptr<sh::RecordedServices> device = std::make_shared<sh::RecordedServices>();
    sh::Engine engine{{.echoLog = false, .services = device}};
    sh::SimulatedAdSdk* sdk = nullptr;

    void useMode(std::optional<sh::AdFillMode> mode) {
        auto made =
            std::make_unique<sh::SimulatedAdSdk>(engine, sh::SimulatedAdConfig{.mode = mode});
        sdk = made.get();
        engine.service<sh::AdPlatform>().install(std::move(made));
    }
    MobAdsNetwork& makeService(std::vector<std::string> units = {"int-0", "int-1", "int-2"}) {
        auto* s = engine.createObject("AdsService").addComponent<MobAdsNetwork>();
        s->PackageName = "house.sparkle.game";
        s->InterstitialIds = std::move(units);
        return *s;
    }
    void run(double seconds) {
        for (int i = 0, n = int(seconds / kFrame + 0.5); i < n; ++i) engine.step(kFrame);
    }
    // Steps until `done` holds; fails the test after `limit` seconds.
    void runUntil(const std::function<bool()>& done, double limit = 30) {
        for (double t = 0; !done(); t += kFrame) {
            ASSERT_LT(t, limit) << "waited too long";
            engine.step(kFrame);
        }
    }
    std::vector<std::string> requestedUnits(sh::AdKind kind) const {
        std::vector<std::string> out;
        for (const auto& r : sdk->requests())
            if (r.kind == kind) out.push_back(r.unitId);
        return out;
    }
    size_t requestCount(sh::AdKind kind) const { return requestedUnits(kind).size(); }
    // Log lines from line `from` on that contain `part`.
    size_t logLinesWith(std::string_view part, size_t from = 0) {
        const auto& lines = engine.log().lines();
        return size_t(std::count_if(
            lines.begin() + long(from), lines.end(),
            [&](const sh::LogLine& l) { return l.text.find(part) != std::string::npos; }));
    }
    // A press on the centre of the shown ad's close button.
    void pressClose() {
        const auto overlays = sdk->overlays();
        ASSERT_FALSE(overlays.empty());
        ASSERT_TRUE(overlays.back().closeButton);
        const sh::ScreenRect b = *overlays.back().closeButton;
        sdk->press({b.x + b.w / 2, b.y + b.h / 2});
    }
};

}  // namespace game::test
