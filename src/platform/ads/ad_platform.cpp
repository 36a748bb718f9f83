/*
 * Makes the simulated SDK on first demand, so an earlier install() wins.
 */
#include "platform/ads/ad_platform.h"

#include "platform/ads/simulated_ad_sdk.h"

namespace sh {

AdSdk& AdPlatform::sdk() {
    if (!sdk_) sdk_ = std::make_unique<SimulatedAdSdk>(engine_);
    return *sdk_;
}

}  // namespace sh
