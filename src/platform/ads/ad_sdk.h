#pragma once
// The ad SDK as the game sees it. Every answer (initialisation, load results, show events) comes
// later, on the main thread, never inside the call that asked: a failure reported at once would
// turn reload-on-failure into recursion. An ad object that is destroyed or released raises no
// more events.

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_request.h"

namespace sh {

// The SDK's published test units: they always serve test ads.
inline constexpr const char* kTestBannerUnit = "test-unit/banner";
inline constexpr const char* kTestInterstitialUnit = "test-unit/interstitial";
inline constexpr const char* kTestRewardedUnit = "test-unit/rewarded";

enum class AdSize { SmartBanner };  // full screen width, height by screen size
enum class AdPosition { Top, Bottom };

struct Reward {
    std::string type;
    double amount = 0;
};

// The five events of banners and interstitials.
struct AdViewEvents {
    AdEvent<> onAdLoaded;
    AdEvent<const std::string&> onAdFailedToLoad;  // the SDK's message
    AdEvent<> onAdOpening;
    AdEvent<> onAdClosed;
    AdEvent<> onAdLeavingApplication;
};

class BannerAd : public AdViewEvents {
  public:
    virtual ~BannerAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    // A loaded banner is visible unless hidden.
    virtual void show() = 0;
    virtual void hide() = 0;
    // Removes it from the screen; it raises no more events.
    virtual void destroy() = 0;
};

class InterstitialAd : public AdViewEvents {
  public:
    virtual ~InterstitialAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    // Loaded and not yet shown: an interstitial is shown once.
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    AdEvent<> onAdLoaded;
    AdEvent<const std::string&> onAdFailedToLoad;
    AdEvent<> onAdOpening;
    AdEvent<const std::string&> onAdFailedToShow;
    AdEvent<const Reward&> onUserEarnedReward;
    AdEvent<> onAdClosed;
};

class AdSdk {
  public:
    virtual ~AdSdk() = default;
    // Consent of the mediation partner network, read when initialising.
    virtual void setMediationConsent(bool consent) = 0;
    // Starts initialisation; onComplete runs later. Each call completes once.
    virtual void initialize(std::function<void()> onComplete) = 0;
    // Pause the app while a full-screen ad is shown.
    virtual void setPauseAppWhileShowing(bool pause) = 0;
    virtual std::unique_ptr<BannerAd> createBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId) = 0;
};

}  // namespace sh
