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
    void InitializeAds();
    void showBanner();
    void HideBanner();
    // Shows the current interstitial if it has loaded; nothing is queued otherwise.
    void ShowInterstitial();
    // Moves the rotation to the next unit and loads it, replacing the current interstitial.
    void LoadInterstitial();
    // Loads unit `id`; an index outside the list moves the rotation on instead.
    void LoadInterstitial(int32_t id);
    // success runs when the reward is earned; fail when no ad is ready or it fails to show.
    void ShowRewardedAd(std::function<void()> success, std::function<void()> fail);

    sh::AdRequest CreateAdRequest() const;
    void loadBanner();
    void CreateAndLoadRewardedAd();
    void RemoveRewardedEvents();
    // Opens the store page of PackageName.
    void RateUs();
    // After the grown-ups' switch (ad_choice.h): off drops every ad, on loads them again once
    // initialised.
    void adsSwitched();

    // SDK events.
    void HandleInitializationComplete();
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void OnSuccess(const sh::Reward& reward);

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
