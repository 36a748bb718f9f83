#pragma once
// An ad SDK that behaves like a networked one, for this machine and for tests.
//
// Timing runs on the engine's REAL clock (the headless runner steps it too), so that pausing the
// game while a full-screen ad is shown (time scale 0) does not stop the ad itself. Answers are
// delivered in the engine's Services phase of the frame, never inside the call that asked.
// Full-screen ads close by themselves after their run time, so a child is never stuck in one;
// a press on the close button closes them earlier. Every request and every shown ad is logged
// with the prefix "[ads sdk] ".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_fill_mode.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_sdk.h"
#include "platform/engine/engine.h"

namespace sh {

// Seconds of real time.
struct SimulatedAdTiming {
    double initialize = 0.5;
    double fill = 1.0;
    double noFill = 1.5;
    double offlineTimeout = 5.0;
    double flakyMin = 0.3;
    double flakyMax = 3.0;
    double closeButtonAfter = 2.0;  // a parent can close a full-screen ad well within 5 s
    double interstitialRun = 6.0;   // then it closes by itself
    double rewardedRun = 5.0;       // the reward is granted then
    double rewardedEnd = 6.0;       // then it closes by itself
};

struct SimulatedAdConfig {
    std::optional<AdFillMode> mode;  // none: fill while the network is reachable, else offline
    uint64_t seed = 1;               // flaky mode's own generator; the game's draws are untouched
    float flakyFailureChance = 0.5f;
    SimulatedAdTiming timing;
};

// A request as the SDK received it.
struct ReceivedAdRequest {
    AdKind kind;
    std::string unitId;
    AdRequest request;
    double realTime;
};

class SimulatedAdSdk final : public AdSdk {
  public:
    explicit SimulatedAdSdk(Engine& engine, SimulatedAdConfig config = {});
    ~SimulatedAdSdk() override;
    SimulatedAdSdk(const SimulatedAdSdk&) = delete;
    SimulatedAdSdk& operator=(const SimulatedAdSdk&) = delete;

    void setMediationConsent(bool consent) override;
    void initialize(std::function<void()> onComplete) override;
    void setPauseAppWhileShowing(bool pause) override;
    std::unique_ptr<BannerAd> createBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId) override;

    // A pointer press at a game-view pixel. Returns true when an ad took it: a full-screen ad
    // takes every press (its close button closes it), a banner takes presses on itself.
    // Presses of the engine's input come here by themselves and are then hidden from the game.
    bool press(Vec2 screenPoint);
    // The device back key. Returns true when a full-screen ad took it: as on a phone, it closes
    // the ad once its close button shows and is ignored before. The engine's back key comes
    // here by itself and is then hidden from the game.
    bool backKey();

    // What is on screen now, bottom to top.
    std::vector<AdOverlay> overlays() const;
    bool fullScreenShowing() const;
    const std::vector<ReceivedAdRequest>& requests() const;
    std::optional<bool> mediationConsent() const;  // none until set
    bool pauseAppWhileShowing() const;

    struct Core;

  private:
    std::shared_ptr<Core> core_;  // shared with the ads it made, which may outlive it
    Engine::HookId hook_;
    Engine::HookId inputHook_;
};

}  // namespace sh
