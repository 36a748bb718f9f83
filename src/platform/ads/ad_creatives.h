#pragma once
// What the simulated network serves: pictures of our own in the house style (a teaser of the
// rooms, sparkles, no text a child must read, no link out), drawn in the ad's box; or, while the
// developers' ad test panel is on screen, labelled test creatives that say what they are.

#include <string>

#include "platform/engine/engine.h"

namespace sh {

struct AdCreatives : EngineService {
    std::string banner = "ads/banner";
    std::string fullScreen = "ads/interstitial";  // interstitial and rewarded
    // Width over height of the pictures, which are drawn as large as fits, centred.
    float bannerAspect = 640.0f / 50.0f;
    float fullScreenAspect = 1280.0f / 720.0f;
    bool labelled = false;
};

}  // namespace sh
