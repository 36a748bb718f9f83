#pragma once
// The engine's ad SDK: installed by the front end, otherwise a simulated one whose fill follows
// the network's reachability.

#include <memory>

#include "platform/ads/ad_sdk.h"
#include "platform/engine/engine.h"

namespace sh {

class AdPlatform : public EngineService {
  public:
    explicit AdPlatform(Engine& engine) : engine_(engine) {}
    AdSdk& sdk();
    // Replaces the SDK; install before any ad is made (the old one's ads go quiet).
    void install(std::unique_ptr<AdSdk> sdk) { sdk_ = std::move(sdk); }

  private:
    Engine& engine_;
    std::unique_ptr<AdSdk> sdk_;
};

}  // namespace sh
