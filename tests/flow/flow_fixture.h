/*
 * Gives flow tests an engine whose scenes are assembled by builder functions instead of scene
 * files. The constructor only registers the builders; start() loads a scene, which runs its
 * builder, and then steps one frame. From there a test drives the game with taps, back presses and
 * hand-stepped time, and reads the outcome from the log, the ad requests, the recorded device and
 * the sprite names. Values the builders read, such as the button positions and the sound picture,
 * have to be set before the scene is loaded.
 */
#pragma once
// The game's shell built in code: front menu, room selection, loading screen and an empty scene
// for each room of the game's room list, with a simulated ad SDK and a recorded device. Buttons
// are real SpriteButtons, tapped through the engine's input as a finger would.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/mob_ads_network.h"
#include "flow/bg_sound_controller.h"
#include "flow/consent_and_policy.h"
#include "flow/exit_dialog.h"
#include "flow/loading_screen.h"
#include "flow/main_menu.h"
#include "flow/parental_gate.h"
#include "flow/room_list.h"
#include "flow/room_selection.h"
#include "flow/settings_panel.h"
#include "mechanics/sprite_button.h"
#include "platform/ads/ad_platform.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "platform/engine/animator.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/audio_system.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_label.h"

namespace game::test {

inline constexpr const char* kStoreUrl = "https://store.example/apps/sparkle-house";
inline constexpr const char* kPrivacyUrl = "https://sparkle.example/privacy";

class FlowFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    explicit FlowFixture(std::string prefsPath = "") : engine(config(std::move(prefsPath))) {
        engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
        auto sdk = std::make_unique<sh::SimulatedAdSdk>(
            engine, sh::SimulatedAdConfig{.mode = sh::AdFillMode::Fill});
        // Taken before the move: the ad platform owns the SDK from the next line on, and this
        // pointer only observes it.
        ads = sdk.get();
        engine.service<sh::AdPlatform>().install(std::move(sdk));
        engine.registerScene({"MainMenu", "", [this](sh::Engine&) { buildMenu(); }});
        engine.registerScene({"Selection", "", [this](sh::Engine&) { buildSelection(); }});
        engine.registerScene({"Loading", "", [this](sh::Engine&) { buildLoading(); }});
        // The scene name is captured as its own value, because the builder runs long after the
        // loop's `room` is gone.
        for (const Room& room : rooms(engine))
            engine.registerScene(
                {room.scene, "", [this, name = room.scene](sh::Engine&) { scene(name); }});
    }

    // --- driving -----------------------------------------------------------------------------
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.1 s is 6 frames and 0.5 s is 30, even if
        // the division lands a hair below. Anything under half a frame steps nothing.
        for (int i = 0, n = int(seconds / kFrame + 0.5); i < n; ++i) engine.step(kFrame);
    }
    // A failed load ends this function but not the calling test, as a fatal assertion returns only
    // from the function it stands in.
    void start(const std::string& sceneName) {
        ASSERT_TRUE(engine.loadSceneNow(sceneName));
        engine.step(kFrame);
    }
    // A finger's tap on the middle of `button`, long enough for the button's scale and wait.
    void tap(sh::ObjectRef button) {
        // Needs a main camera, which scene() supplies. The point is worked out once, so press and
        // release hit the same spot even if the button moves in between. A tap costs 36 frames, 6
        // held and 30 after the release.
        const sh::Vec3 s = sh::Camera::main(engine)->worldToScreen(button.position());
        input().pointerPressed({s.x, s.y});
        run(0.1);
        input().pointerReleased({s.x, s.y});
        run(0.5);
    }
    void pressBack() {
        input().backPressed();
        engine.step(kFrame);
    }
    // Until no full-screen ad covers the game.
    void waitForAds() {
        // Returns without a step when nothing is showing, and gives up after 30 engine seconds so
        // that an ad that stays open fails the test instead of hanging it.
        for (double t = 0; ads->fullScreenShowing(); t += kFrame) {
            ASSERT_LT(t, 30) << "the ad did not close";
            engine.step(kFrame);
        }
    }
    sh::Input& input() { return engine.service<sh::Input>(); }
    sh::AudioSystem& audio() { return engine.service<sh::AudioSystem>(); }
    size_t interstitialRequests() const {
        size_t n = 0;
        for (const auto& r : ads->requests()) n += r.kind == sh::AdKind::Interstitial;
        return n;
    }
    // Counts lines, not occurrences: a line holding `part` twice adds one. Lines from scene
    // building count too, so compare with an earlier count.
    size_t logLinesWith(std::string_view part) {
        size_t n = 0;
        for (const auto& l : engine.log().lines()) n += l.text.find(part) != std::string::npos;
        return n;
    }
    std::string spriteOf(sh::ObjectRef o) const {
        const auto* r = o.getComponent<sh::SpriteRenderer>();
        return r ? r->sprite : "";
    }
    // Works only in the front menu, whose builder is the one that makes a gate. The gate is found
    // while inactive as well, which is how it starts.
    ParentalGate& gate() { return *engine.find("gate").getComponent<ParentalGate>(); }
    // The tile (1 to 3) that shows the product of the two digits on the gate, read from its
    // pictures.
    int32_t rightTile() {
        // Takes the digit from the last character of the sprite name, so "ui/digit7" gives 7. The
        // gate must have set its pictures first, as an empty name has no last character.
        const auto digit = [&](sh::ObjectRef o) { return spriteOf(o).back() - '0'; };
        const int product = digit(engine.find("first")) * digit(engine.find("second"));
        for (int32_t t = 1; t <= 3; ++t)
            if (shownOnTile(t) == product) return t;
        // Records the failure without a fatal assertion, which a function returning a value cannot
        // use, then falls back to a tile that exists.
        ADD_FAILURE() << "no tile shows " << product;
        return 1;
    }
    // A hidden tens picture counts as zero whatever sprite it still carries: tens 1 and ones 2
    // read as 12, while ones 6 with tens hidden reads as 6.
    int shownOnTile(int32_t t) {
        const sh::ObjectRef tile = engine.find("tile" + std::to_string(t));
        const sh::ObjectRef tens = tile.findChild("tens");
        const int ones = spriteOf(tile.findChild("ones")).back() - '0';
        return (tens.activeSelf() ? 10 * (spriteOf(tens).back() - '0') : 0) + ones;
    }

    // --- the scenes --------------------------------------------------------------------------
    sh::ObjectRef scene(const std::string& marker) {
        // The camera stands back on z so that tap() can turn world positions into screen points.
        // The returned object is named after the scene and serves as host for its main component;
        // in a room scene it is all there is besides the camera.
        sh::ObjectRef cam = engine.createObject("camera");
        cam.setTag("MainCamera");
        cam.setPosition({0, 0, -10});
        cam.addComponent<sh::Camera>();
        return engine.createObject(marker);
    }
    // `at` is a world position even with a parent, as it is set after parenting: "yes" at x 18.7
    // under a dialog at 20 sits 1.3 to its left. `number` lets several buttons share one handler,
    // as the gate's tiles do with "Answer".
    sh::ObjectRef button(const std::string& name, sh::Vec3 at, sh::ObjectRef target,
                         const std::string& handler, int32_t number = 0,
                         sh::ObjectRef parent = {}) {
        sh::ObjectRef b = engine.createObject(name, parent);
        b.setPosition(at);
        b.addComponent<sh::SpriteRenderer>()->sprite = "ui/tile";
        auto* sb = b.addComponent<SpriteButton>();
        sb->targetObject = target;
        sb->TouchUp = handler;
        sb->ObjectNumber = number;
        return b;
    }
    sh::ObjectRef picture(const std::string& name, sh::ObjectRef parent,
                          const std::string& sprite = "") {
        sh::ObjectRef o = engine.createObject(name, parent);
        o.addComponent<sh::SpriteRenderer>()->sprite = sprite;
        return o;
    }
    void settingsCorner(const std::string& soundPicture) {
        sh::ObjectRef corner = engine.createObject("settings");
        auto* panel = corner.addComponent<SettingsPanel>();
        panel->musicOn = "ui/sound_on";
        panel->musicOff = "ui/sound_off";
        button("settingsButton", {-5.5f, -3, 0}, corner, "SettingButton");
        panel->soundButton = button("soundButton", {-4.3f, -3, 0}, corner, "MusicBtnClicked");
        panel->soundButton.getComponent<sh::SpriteRenderer>()->sprite = soundPicture;
        panel->homeButton = button("homeButton", {-3.1f, -3, 0}, corner, "HomeButton");
        // Hidden once wired, leaving settingsButton as the only active button of the corner.
        panel->soundButton.setActive(false);
        panel->homeButton.setActive(false);
    }
    // The listed buttons must exist already, so the builders call this after making them.
    void exitDialog(std::vector<sh::ObjectRef> hidden) {
        sh::ObjectRef d = engine.createObject("exitDialog");
        d.setPosition({20, 0, 0});
        d.addComponent<ExitDialog>()->buttons = std::move(hidden);
        button("yes", {18.7f, -1.5f, 0}, d, "BtnYes", 0, d);
        button("no", {21.3f, -1.5f, 0}, d, "BtnNo", 0, d);
    }
    void parentalGate() {
        sh::ObjectRef g = engine.createObject("gate");
        auto* gate = g.addComponent<ParentalGate>();
        gate->firstNumber = picture("first", g);
        gate->secondNumber = picture("second", g);
        // Tiles run from 1 to 3 at x -2, 0 and 2. The names "tile", "tens" and "ones" are what
        // rightTile and shownOnTile look up, so they must change together.
        for (int t = 1; t <= 3; ++t) {
            sh::ObjectRef tile = button("tile" + std::to_string(t),
                                        {2.0f * float(t - 2), -1.25f, 0}, g, "Answer", t, g);
            picture("tens", tile);
            picture("ones", tile);
            gate->answerTiles.push_back(tile);
        }
        button("gateClose", {3.5f, 2.2f, 0}, g, "Close", 0, g);
        g.setActive(false);
    }
    void buildMenu() {
        sh::ObjectRef host = scene("MainMenu");
        sh::ObjectRef service = engine.createObject("AdsService");
        auto* net = service.addComponent<MobAdsNetwork>();
        net->PackageName = "house.sparkle.game";
        net->InterstitialIds = {"int-0", "int-1"};
        sh::ObjectRef musicObject = engine.createObject("BgMusic");
        musicObject.addComponent<BgSoundController>();
        auto* music = musicObject.addComponent<sh::AudioSource>();
        music->clip = "music";
        music->loop = true;
        music->playOnAwake = false;
        // Has to come before the menu is wired, since menu->gate is looked up by name below.
        parentalGate();

        auto* menu = host.addComponent<MainMenu>();
        menu->playButton = button("playButton", playStart, host, "play");
        auto* animator = menu->playButton.addComponent<sh::Animator>();
        animator->keys = {"0 rotation=0", "1 rotation=10"};
        // Starts disabled, so the play button keeps still until something enables its animator.
        animator->setEnabled(false);
        menu->rateButton = button("rate-button", rateStart, host, "rate");
        menu->PPBtn = button("PPBtn", {5.5f, -3, 0}, host, "privacyBtn");
        menu->privacyBtnCheck = engine.createObject("privacyView");
        button("okButton", {0, -1, 0}, host, "okBtn", 0, menu->privacyBtnCheck);
        button("weblinkButton", {-2, -1, 0}, host, "weblink", 0, menu->privacyBtnCheck);
        menu->privacyBtnCheck.setActive(false);
        menu->consentBox = engine.createObject("consentBox");
        menu->Policy = engine.createObject("Policy");
        menu->panel = engine.createObject("panel");
        menu->BgSound = music;
        menu->gate = engine.find("gate").getComponent<ParentalGate>();
        menu->storeUrl = kStoreUrl;
        menu->privacyUrl = kPrivacyUrl;
        menu->linkNotice = engine.createObject("linkNotice");
        sh::ObjectRef noticeText = engine.createObject("text");
        noticeText.setParent(menu->linkNotice);
        noticeText.addComponent<sh::TextLabel>();
        menu->linkNotice.setActive(false);
        settingsCorner(soundPictureInScene);
        exitDialog({menu->playButton, menu->rateButton, menu->PPBtn});
    }
    // Card x is 3 * number - 7.5, so room 1 sits at -4.5 and room 2 at -1.5. Each card sends its
    // room number to "sel", and the same cards go to the exit dialog.
    void buildSelection() {
        sh::ObjectRef host = scene("Selection");
        host.addComponent<RoomSelection>();
        std::vector<sh::ObjectRef> cards;
        for (const Room& room : rooms(engine))
            cards.push_back(button("room" + std::to_string(room.number),
                                   {3.0f * float(room.number) - 7.5f, 0, 0}, host, "sel",
                                   room.number));
        settingsCorner(soundPictureInScene);
        exitDialog(cards);
    }
    void buildLoading() {
        sh::ObjectRef host = scene("Loading");
        auto* loading = host.addComponent<LoadingScreen>();
        loading->nextButton = button("nextButton", {5, -2.5f, 0}, host, "next");
        loading->loading = engine.createObject("loading");
        loading->loadingad = engine.createObject("loadingad");
        // All three start hidden, so one found active later was shown while the test ran.
        for (const sh::ObjectRef& o : {loading->nextButton, loading->loading, loading->loadingad})
            o.setActive(false);
    }

    // Static because it runs in the initialiser of `engine`, before the other members exist.
    static sh::EngineConfig config(std::string prefsPath) {
        return {.prefsPath = std::move(prefsPath),
                .echoLog = false,
                .services = std::make_shared<sh::RecordedServices>()};
    }

    sh::Engine engine;
    // The cast holds because config() installs RecordedServices. It must stay below `engine`, as
    // members are initialised in declaration order.
    sh::RecordedServices& device = static_cast<sh::RecordedServices&>(engine.app());
    sh::SimulatedAdSdk* ads = nullptr;
    sh::Vec3 playStart{-8, -1.83f, 0};
    sh::Vec3 rateStart{8, -2.08f, 0};
    // Settable per test, so a scene can be built with a sound picture that differs from the stored
    // setting.
    std::string soundPictureInScene = "ui/sound_on";
};

}  // namespace game::test
