#pragma once
// The ad test panel: buttons that try each call of the ad service by hand, and two counters of
// rewarded successes and failures shown as text.

#include <cstdint>

#include "platform/engine/component_type.h"
#include "platform/engine/text_label.h"

namespace game {

class AdsCallingScript : public sh::ComponentOf<AdsCallingScript> {
  public:
    static constexpr const char* kTypeName = "AdsCallingScript";
    template <class V>
    void fields(V& v) {
        v("success", success);
        v("fails", fails);
        v("successCount", successCount);
        v("failCOunt", failCount);
    }
    static void handlers(sh::HandlerTable<AdsCallingScript>& h);

    // While the panel is on screen the simulated network serves labelled test creatives.
    void awake() override;
    void onDestroy() override;

    int32_t success = 0;
    int32_t fails = 0;
    sh::CompRef<sh::TextLabel> successCount;
    sh::CompRef<sh::TextLabel> failCount;

    // Initialises the ad service, then shows "0" on both labels; the counters keep their values.
    void initializeAds();
    void showInterstitial();
    void showBanner();
    void hideBanner();
    void showRewardedAd();
    void rewardSucceeded();
    void rewardFailed();
};

}  // namespace game
