/*
 * Simulates an ad network whose ads load, open, grant rewards and close on timers. The SDK, its
 * ads and two engine hooks work on one shared Core. A request only changes state and schedules an
 * answer in Core's pending list; tick, called by the Services hook, first advances the full-screen
 * ad and then runs the answers that are due. Each answer holds a weak token, so an ad that drops
 * its token goes silent. The Input hook offers presses and the back key to the shown ads before
 * the game reads them. At most one full-screen ad shows at a time.
 */
#include "platform/ads/simulated_ad_sdk.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/ad_creatives.h"
#include "platform/engine/input.h"

namespace sh {

namespace {
constexpr const char* kLogPrefix = "[ads sdk] ";
constexpr float kCloseButtonSize = 80;
constexpr float kCloseButtonMargin = 20;
const Reward kReward{"reward", 1};
}  // namespace

namespace {

// What a full-screen ad raises while the SDK shows it.
class FullScreenAd {
  public:
    virtual void raiseOpening() = 0;
    virtual void raiseReward() = 0;
    virtual void raiseClosed() = 0;

  protected:
    // Protected and not virtual: Core only borrows the pointer, so an ad is not deleted through
    // this interface.
    ~FullScreenAd() = default;
};

// Core lists banners by pointer before the class can be defined, because SimBanner in turn needs
// Core to be complete.
class SimBanner;

}  // namespace

// Held by shared_ptr in the SDK and in each ad, so a banner that outlives the SDK can still take
// itself off the list here. Functions stored in pending capture raw pointers instead: a shared_ptr
// to Core inside Core's own list would be a cycle that keeps it alive.
struct SimulatedAdSdk::Core {
    Core(Engine& e, SimulatedAdConfig c) : engine(e), config(c), random(c.seed) {}

    struct Pending {
        double due;
        // Breaks ties between answers due at the same time, so they run in the order they were
        // scheduled.
        uint64_t order;
        std::weak_ptr<void> target;  // expired: the ad is gone and hears nothing
        std::function<void()> fn;
    };
    struct Showing {
        AdKind kind;
        std::string unitId;
        double since;
        std::weak_ptr<void> target;
        FullScreenAd* ad;  // only touched while target lives
        // Stops tick from granting the reward again on every frame between rewardedRun and
        // rewardedEnd.
        bool rewardGranted = false;
    };
    struct Outcome {
        bool filled;
        double latency;
        std::string message;
    };

    double now() const { return engine.clock().realTime; }
    void log(const std::string& text) const { engine.log().print(kLogPrefix + text); }

    // A delay of 0 still waits for tick to collect the answer. The target decides whether fn may
    // run, so fn can capture raw pointers to things that live as long as the target.
    void schedule(double delay, std::weak_ptr<void> target, std::function<void()> fn) {
        pending.push_back({now() + delay, nextOrder++, std::move(target), std::move(fn)});
    }

    // Runs in the Services phase: timers of the shown ad, then every answer that is due.
    // Answers scheduled by a handler wait for the next frame, so nothing can spin.
    void tick() {
        // Timers go before the answers, so an event scheduled here with delay 0 is delivered in
        // this same tick. If a slow frame jumps from 4.9 s to 6.1 s with the default timing, the
        // reward is granted and the ad closed together, and the reward is still raised first
        // because it was scheduled first.
        if (showing) {
            const double elapsed = now() - showing->since + kTimeEpsilon;
            if (showing->kind == AdKind::Rewarded && !showing->rewardGranted &&
                elapsed >= config.timing.rewardedRun) {
                showing->rewardGranted = true;
                log("reward granted by rewarded " + showing->unitId);
                FullScreenAd* ad = showing->ad;
                schedule(0, showing->target, [ad] { ad->raiseReward(); });
            }
            const double run = showing->kind == AdKind::Rewarded ? config.timing.rewardedEnd
                                                                 : config.timing.interstitialRun;
            // Must stay the last use of showing in this block, since close empties it.
            if (elapsed >= run) close("ran to its end");
        }
        // Handlers may add to pending while answers run. Taking the list out first keeps the loops
        // valid, and answers not yet due are put back before any handler is called.
        std::vector<Pending> snapshot;
        snapshot.swap(pending);
        std::vector<Pending> due;
        for (auto& p : snapshot) {
            if (p.due <= now() + kTimeEpsilon)
                due.push_back(std::move(p));
            else
                pending.push_back(std::move(p));
        }
        std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
            return std::tie(a.due, a.order) < std::tie(b.due, b.order);
        });
        // Tested right before each call rather than while collecting, because an earlier handler
        // in this loop may have destroyed the ad that a later answer belongs to.
        for (auto& p : due)
            if (!p.target.expired()) p.fn();
    }

    // Settles the result when the load starts; the caller delivers it after the latency. An empty
    // unit id fails in every mode. Without a configured mode the reachability is read now, so a
    // network change during the wait does not alter the answer.
    Outcome decideLoad(const std::string& unitId) {
        const SimulatedAdTiming& t = config.timing;
        if (unitId.empty()) return {false, t.fill, "Invalid ad unit id"};
        const AdFillMode mode = config.mode.value_or(
            engine.app().reachability() == Reachability::NotReachable ? AdFillMode::Offline
                                                                      : AdFillMode::Fill);
        switch (mode) {
            case AdFillMode::Fill:
                return {true, t.fill, ""};
            case AdFillMode::NoFill:
                return {false, t.noFill, "No fill"};
            case AdFillMode::Offline:
                return {false, t.offlineTimeout, "Network error: the request timed out"};
            case AdFillMode::Flaky: {
                // With the default range a draw of 0.5 gives 0.3 + 0.5 × 2.7 = 1.65 s. The draws
                // come in a fixed order (latency, success, then a message only on failure), so
                // reordering them changes what a given seed produces.
                const double latency = t.flakyMin + random.value() * (t.flakyMax - t.flakyMin);
                if (random.value() >= config.flakyFailureChance) return {true, latency, ""};
                return {false, latency,
                        random.range(0, 1) ? "No fill" : "Network error: the request timed out"};
            }
        }
        return {false, t.fill, "Internal error"};
    }

    void record(AdKind kind, const std::string& unitId, const AdRequest& request) {
        requests.push_back({kind, unitId, request, now()});
        log(std::string("request ") + toString(kind) + " unit=" + unitId + " " + describe(request));
    }

    // The caller must have checked that no other ad is showing, since this overwrites showing.
    void beginShow(AdKind kind, const std::string& unitId, std::weak_ptr<void> target,
                   FullScreenAd* ad) {
        showing = Showing{kind, unitId, now(), target, ad};
        log(std::string("show ") + toString(kind) + " unit=" + unitId);
        if (pauseWhileShowing) {
            // The game's own scale is kept rather than assumed to be 1: a game running at 0.5 goes
            // back to 0.5 on close.
            savedTimeScale = engine.clock().timeScale;
            engine.clock().timeScale = 0;
        }
        // The token may be moved only here, after showing took its copy.
        schedule(0, std::move(target), [ad] { ad->raiseOpening(); });
    }

    // Needs a showing ad. The closed event is scheduled before showing is emptied because the
    // pointer and the token come from it. If the ad object was destroyed while on screen, only its
    // event is lost; the screen and the time scale are still restored.
    void close(const char* why) {
        log(std::string("closed ") + toString(showing->kind) + " unit=" + showing->unitId + " (" +
            why + ")");
        FullScreenAd* ad = showing->ad;
        schedule(0, showing->target, [ad] { ad->raiseClosed(); });
        if (pauseWhileShowing) engine.clock().timeScale = savedTimeScale;
        showing.reset();
    }

    bool closeButtonReady() const {
        return showing && now() - showing->since + kTimeEpsilon >= config.timing.closeButtonAfter;
    }

    ScreenRect screen() const {
        return {0, 0, float(engine.screenWidth()), float(engine.screenHeight())};
    }
    // Sits in the upper right corner, with y counted upwards from the bottom as for banners. On a
    // 1280×720 screen it starts at (1180, 620).
    ScreenRect closeButton() const {
        const ScreenRect s = screen();
        return {s.w - kCloseButtonMargin - kCloseButtonSize,
                s.h - kCloseButtonMargin - kCloseButtonSize, kCloseButtonSize, kCloseButtonSize};
    }

    Engine& engine;
    SimulatedAdConfig config;
    Random random;
    std::vector<ReceivedAdRequest> requests;
    std::optional<bool> consent;
    bool pauseWhileShowing = false;
    double savedTimeScale = 1;
    std::vector<Pending> pending;
    uint64_t nextOrder = 0;
    std::optional<Showing> showing;
    std::vector<SimBanner*> banners;
    std::shared_ptr<int> token = std::make_shared<int>();  // for answers that have no ad
};

namespace {

using Core = SimulatedAdSdk::Core;

// Load state shared by the three kinds of ad.
class SimAd {
  protected:
    SimAd(std::shared_ptr<Core> core, AdKind kind, std::string unitId)
        : core_(std::move(core)), kind_(kind), unitId_(std::move(unitId)) {}

    // Loading again discards the earlier state: a full-screen ad that was shown can be shown once
    // more after it fills, and a banner disappears until then. The events passed by reference
    // belong to the same object as token_, so the token guards them too.
    void startLoad(const AdRequest& request, AdEvent<>& loaded,
                   AdEvent<const std::string&>& failed) {
        if (destroyed_) return;
        core_->record(kind_, unitId_, request);
        loaded_ = false;
        shown_ = false;
        // Numbers the load so that only the newest one answers. If load 1 is due after 3 s and
        // load 2 after 1 s, load 2 is raised, and load 1 later finds loads_ at 2 and stays silent.
        const uint64_t load = ++loads_;
        const Core::Outcome o = core_->decideLoad(unitId_);
        core_->schedule(o.latency, token_, [this, load, o, &loaded, &failed] {
            if (load != loads_) return;  // a newer load replaced this one
            if (o.filled) {
                // Set before raising, so that an onAdLoaded handler can call show() at once.
                loaded_ = true;
                loaded.raise();
            } else {
                core_->log(std::string(toString(kind_)) + " " + unitId_ +
                           " failed to load: " + o.message);
                failed.raise(o.message);
            }
        });
    }
    // This is the only strong reference to the token, so the weak copies in pending and showing
    // expire and queued events are dropped. A full-screen ad already on screen stays until it is
    // closed or its run ends.
    void markDestroyed() {
        destroyed_ = true;
        loaded_ = false;
        token_.reset();
    }

    std::shared_ptr<Core> core_;
    AdKind kind_;
    std::string unitId_;
    std::shared_ptr<int> token_ = std::make_shared<int>();
    bool loaded_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
    uint64_t loads_ = 0;
};

class SimBanner final : public BannerAd, SimAd {
  public:
    SimBanner(std::shared_ptr<Core> core, std::string unitId, AdPosition position)
        : SimAd(std::move(core), AdKind::Banner, std::move(unitId)), position_(position) {
        core_->banners.push_back(this);
    }
    // The list holds raw pointers, so a banner has to leave it here. After destroy() alone it
    // stays listed and visible() filters it out.
    ~SimBanner() override { std::erase(core_->banners, this); }

    void loadAd(const AdRequest& request) override {
        startLoad(request, onAdLoaded, onAdFailedToLoad);
    }
    void show() override { hidden_ = false; }
    // Independent of loading: a banner hidden before its load finishes stays hidden once it is
    // filled.
    void hide() override { hidden_ = true; }
    void destroy() override { markDestroyed(); }

    bool visible() const { return loaded_ && !hidden_ && !destroyed_; }
    ScreenRect rect() const {
        const ScreenRect s = core_->screen();
        // A screen height of 400 gives 32, 720 gives 50 and 1080 gives 90.
        const float h = s.h <= 400 ? 32.f : s.h <= 720 ? 50.f : 90.f;
        return {0, position_ == AdPosition::Top ? s.h - h : 0, s.w, h};
    }
    const std::string& unitId() const { return unitId_; }

    void tapped() {
        core_->log("banner " + unitId_ + " tapped; the advertiser's page is not opened");
        // Separate answers: a handler may destroy the banner between them.
        core_->schedule(0, token_, [this] { onAdOpening.raise(); });
        core_->schedule(0, token_, [this] { onAdLeavingApplication.raise(); });
        core_->schedule(0, token_, [this] { onAdClosed.raise(); });
    }

  private:
    AdPosition position_;
    bool hidden_ = false;
};

class SimInterstitial final : public InterstitialAd, SimAd, FullScreenAd {
  public:
    SimInterstitial(std::shared_ptr<Core> core, std::string unitId)
        : SimAd(std::move(core), AdKind::Interstitial, std::move(unitId)) {}

    void loadAd(const AdRequest& request) override {
        startLoad(request, onAdLoaded, onAdFailedToLoad);
    }
    bool isLoaded() const override { return loaded_ && !shown_; }
    // Interstitials have no failed-to-show event, so a refusal is only logged. An ad refused
    // because another one is showing remains loaded and can be shown later.
    void show() override {
        if (!isLoaded() || destroyed_) {
            core_->log("interstitial " + unitId_ + " is not ready; show ignored");
        } else if (core_->showing) {
            core_->log("interstitial " + unitId_ + ": another ad is showing; show ignored");
        } else {
            shown_ = true;
            core_->beginShow(kind_, unitId_, token_, this);
        }
    }
    void destroy() override { markDestroyed(); }

    void raiseOpening() override { onAdOpening.raise(); }
    // Empty because tick grants rewards to rewarded ads only.
    void raiseReward() override {}
    void raiseClosed() override { onAdClosed.raise(); }
};

class SimRewarded final : public RewardedAd, SimAd, FullScreenAd {
  public:
    SimRewarded(std::shared_ptr<Core> core, std::string unitId)
        : SimAd(std::move(core), AdKind::Rewarded, std::move(unitId)) {}

    void loadAd(const AdRequest& request) override {
        startLoad(request, onAdLoaded, onAdFailedToLoad);
    }
    bool isLoaded() const override { return loaded_ && !shown_; }
    void show() override {
        // The first matching reason wins, so a second show() of the ad now on screen reports that
        // it has already been shown, not that another one is showing.
        const char* fault = !loaded_         ? "The ad is not ready"
                            : shown_         ? "The ad has already been shown"
                            : core_->showing ? "Another full-screen ad is already showing"
                                             : nullptr;
        if (!fault) {
            shown_ = true;
            core_->beginShow(kind_, unitId_, token_, this);
            return;
        }
        core_->log("rewarded " + unitId_ + " failed to show: " + fault);
        const std::string message = fault;
        core_->schedule(0, token_, [this, message] { onAdFailedToShow.raise(message); });
    }

    void raiseOpening() override { onAdOpening.raise(); }
    void raiseReward() override { onUserEarnedReward.raise(kReward); }
    void raiseClosed() override { onAdClosed.raise(); }
};

}  // namespace

SimulatedAdSdk::SimulatedAdSdk(Engine& engine, SimulatedAdConfig config)
    : core_(std::make_shared<Core>(engine, config)) {
    // This hook holds a bare Core pointer and the input hook holds the SDK itself, so both must be
    // removed before the SDK goes, as the destructor does.
    hook_ = engine.addHook(Phase::Services, 0, [core = core_.get()] { core->tick(); });
    // After the input state is made and before anything of the game reads it.
    inputHook_ = engine.addHook(Phase::Input, -900, [this, &input = engine.service<Input>()] {
        if (input.pointerWentDown() && press(input.pointerPosition())) input.claimPointer();
        if (input.backWentDown() && backKey()) input.claimBack();
    });
    core_->log(std::string("simulated SDK, mode ") +
               (config.mode ? toString(*config.mode) : "fill while the network is reachable"));
}

// Ads that outlive the SDK keep Core alive, but without the hook nothing calls tick, so their
// pending answers no longer run.
SimulatedAdSdk::~SimulatedAdSdk() {
    core_->engine.removeHook(hook_);
    core_->engine.removeHook(inputHook_);
}

void SimulatedAdSdk::setMediationConsent(bool consent) {
    core_->consent = consent;
    core_->log(std::string("mediation partner consent: ") + (consent ? "yes" : "no"));
}

void SimulatedAdSdk::initialize(std::function<void()> onComplete) {
    core_->log("initialize");
    Core* core = core_.get();
    // Uses Core's own token, as no ad is involved, so destroying ads cannot cancel an
    // initialisation.
    core_->schedule(core_->config.timing.initialize, core_->token,
                    [core, fn = std::move(onComplete)] {
                        core->log("initialization complete");
                        if (fn) fn();
                    });
}

void SimulatedAdSdk::setPauseAppWhileShowing(bool pause) {
    core_->pauseWhileShowing = pause;
    core_->log(std::string("pause the app while a full-screen ad shows: ") +
               (pause ? "yes" : "no"));
}

// The size is ignored; the banner works out its height from the screen in rect().
std::unique_ptr<BannerAd> SimulatedAdSdk::createBanner(const std::string& unitId, AdSize,
                                                       AdPosition position) {
    return std::make_unique<SimBanner>(core_, unitId, position);
}

std::unique_ptr<InterstitialAd> SimulatedAdSdk::createInterstitial(const std::string& unitId) {
    return std::make_unique<SimInterstitial>(core_, unitId);
}

std::unique_ptr<RewardedAd> SimulatedAdSdk::createRewarded(const std::string& unitId) {
    return std::make_unique<SimRewarded>(core_, unitId);
}

// While a full-screen ad shows, presses are swallowed even before its close button is ready, and
// banners get none.
bool SimulatedAdSdk::press(Vec2 p) {
    if (core_->showing) {
        if (core_->closeButtonReady() && core_->closeButton().contains(p))
            core_->close("closed by the player");
        return true;
    }
    // Newest first, because overlays() lists banners in creation order from bottom to top.
    for (auto it = core_->banners.rbegin(); it != core_->banners.rend(); ++it) {
        if ((*it)->visible() && (*it)->rect().contains(p)) {
            (*it)->tapped();
            return true;
        }
    }
    return false;
}

bool SimulatedAdSdk::backKey() {
    if (!core_->showing) return false;
    if (core_->closeButtonReady()) core_->close("back key");
    return true;
}

std::vector<AdOverlay> SimulatedAdSdk::overlays() const {
    const AdCreatives& creatives = core_->engine.service<AdCreatives>();
    const auto served = [&](const std::string& picture) {
        return creatives.labelled ? std::string() : picture;
    };
    std::vector<AdOverlay> out;
    for (const SimBanner* b : core_->banners)
        if (b->visible())
            out.push_back({AdKind::Banner,
                           b->rect(),
                           "Test ad: " + b->unitId(),
                           {},
                           served(creatives.banner)});
    if (const auto& s = core_->showing) {
        AdOverlay o{s->kind, core_->screen(), "", {}, served(creatives.fullScreen)};
        if (s->kind == AdKind::Interstitial) {
            o.label = "Test interstitial ad: " + s->unitId;
        } else if (s->rewardGranted) {
            o.label = "Reward earned";
        } else {
            // Whole seconds, rounded up: 1.2 s into a run of 5 s leaves 3.8, shown as 4. The lower
            // bound of 0 covers the time between the end of the run and the tick that grants the
            // reward.
            const double left = core_->config.timing.rewardedRun - (core_->now() - s->since);
            o.label = "Rewarded test ad: " + std::to_string(int(std::ceil(std::max(0.0, left)))) +
                      " s left";
        }
        if (core_->closeButtonReady()) o.closeButton = core_->closeButton();
        out.push_back(std::move(o));
    }
    return out;
}

// Turns false as soon as the player closes the ad, while onAdClosed still waits for tick.
bool SimulatedAdSdk::fullScreenShowing() const {
    return core_->showing.has_value();
}
const std::vector<ReceivedAdRequest>& SimulatedAdSdk::requests() const {
    return core_->requests;
}
std::optional<bool> SimulatedAdSdk::mediationConsent() const {
    return core_->consent;
}
bool SimulatedAdSdk::pauseAppWhileShowing() const {
    return core_->pauseWhileShowing;
}

}  // namespace sh
