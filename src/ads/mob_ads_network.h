#pragma once
// The game's only door to the ad SDK. The first copy survives every scene load and is the
// instance every caller goes through; a later copy destroys its object as it is created.
// Its ad objects are class-wide: they belong to the engine run, not to a scene. With ads off
// (ad_choice.h) it asks the SDK for nothing; only the ads it holds are hidden or dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_sdk.h"
#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"

namespace game {

class MobAdsNetwork : public sh::ComponentOf<MobAdsNetwork> {
  public:
    static constexpr const char* kTypeName = "MobAdsNetwork";
    template <class V>
    void fields(V& v) {
        v("BannerID", BannerID);
        v("RewardedVideoId", RewardedVideoId);
        v("PackageName", PackageName);
        v("InterstitialIds", InterstitialIds);
        v("interstitialCounter", interstitialCounter);
        v("initialized", initialized);
        v("bannerUsed", bannerUsed);
        v("intersitialUsed", interstitialUsed);
        v("rewardedAdUsed", rewardedAdUsed);
    }
    static void handlers(sh::HandlerTable<MobAdsNetwork>& h);

    // The surviving service; a handle that logs the scene's fault when called while there is none.
    static sh::CompRef<MobAdsNetwork> instance(sh::Engine& engine);

    std::string BannerID = sh::kTestBannerUnit;
    std::string RewardedVideoId = sh::kTestRewardedUnit;
    std::string PackageName;
    std::vector<std::string> InterstitialIds;
    int32_t interstitialCounter = -1;
    bool initialized = false;
    bool bannerUsed = true;
    bool interstitialUsed = true;
    bool rewardedAdUsed = true;
    std::function<void()> successAction;
    std::function<void()> failAction;

    void awake() override;
    void start() override;

    // Starts the SDK with the stored consent unless already initialised.
    void initializeAds();
    void showBanner();
    void hideBanner();
    // Shows the current interstitial if it has loaded; nothing is queued otherwise.
    void showInterstitial();
    // Moves the rotation to the next unit and loads it, replacing the current interstitial.
    void loadInterstitial();
    // Loads unit `id`; an index outside the list moves the rotation on instead.
    void loadInterstitial(int32_t id);
    // success runs when the reward is earned; fail when no ad is ready or it fails to show.
    void showRewardedAd(std::function<void()> success, std::function<void()> fail);

    sh::AdRequest createAdRequest() const;
    void loadBanner();
    void createAndLoadRewardedAd();
    void removeRewardedEvents();
    // Opens the store page of PackageName.
    void rateUs();
    // After the grown-ups' switch (ad_choice.h): off drops every ad, on loads them again once
    // initialised.
    void adsSwitched();

    // SDK events.
    void handleInitializationComplete();
    void handleAdLoaded();
    void handleAdFailedToLoad(const std::string& message);
    void handleAdOpened();
    void handleAdClosed();
    void handleAdLeftApplication();
    void handleInterstitialLoaded();
    void handleInterstitialFailedToLoad(const std::string& message);
    void handleInterstitialOpened();
    void handleInterstitialClosed();
    void handleInterstitialLeftApplication();
    void handleRewardedAdLoaded();
    void handleRewardedAdFailedToLoad(const std::string& message);
    void handleRewardedAdOpening();
    void handleRewardedAdFailedToShow(const std::string& message);
    void handleRewardedAdClosed();
    void onSuccess(const sh::Reward& reward);

    // Class-wide ad objects; nullptr until created.
    sh::BannerAd* bannerView() const;
    sh::InterstitialAd* interstitial() const;
    sh::RewardedAd* rewardedAd() const;

    struct Shared;

  private:
    Shared& shared() const;
    sh::AdSdk& sdk() const;
    void detachInterstitialEvents();
    void loadEveryAd();
    template <class... Args>
    std::function<void(Args...)> route(void (MobAdsNetwork::*handler)(Args...));

    bool emptyListReported_ = false;
};

}  // namespace game
