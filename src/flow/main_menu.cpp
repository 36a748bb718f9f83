/*
 * Brings the front menu to its resting state and switches it to and from the privacy view. start()
 * slides the buttons in, finds the music and ends in much the same view that okBtn() restores;
 * privacyBtn() undoes what okBtn() sets up, so a change to one usually needs its match in the
 * other. rate() and weblink() share openBehindGate(), which gives the gate open() as the action to
 * run once it is solved. The settings, the ads network and the flag behind ExitDialog::exitcheck
 * are shared beyond this component.
 */
#include "flow/main_menu.h"

#include "ads/mob_ads_network.h"
#include "flow/bg_sound_controller.h"
#include "flow/exit_dialog.h"
#include "mechanics/sprite_button.h"
#include "platform/engine/animator.h"
#include "platform/engine/app_services.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/text_label.h"
#include "platform/tween/tween.h"

namespace game {

namespace {

// Before the network is initialised, this starts the initialising and does not itself ask for a
// banner. start() and okBtn() both come through here, so closing the privacy view tries again if
// the ads were not ready at the start.
void bannerOrInitialise(sh::Engine& engine) {
    MobAdsNetwork::instance(engine).with([](MobAdsNetwork& ads) {
        if (ads.initialized)
            ads.showBanner();
        else
            ads.initializeAds();
    });
}

void setButtonEnabled(sh::Engine& engine, sh::ObjectRef button, bool enabled) {
    if (auto* b = button.getComponent<SpriteButton>())
        b->setEnabled(enabled);
    else
        engine.log().error("scene fault: MainMenu: '" + button.name() + "' has no SpriteButton");
}

}  // namespace

void MainMenu::start() {
    engine().service<sh::Input>().setMultiTouch(false);
    engine().app().setScreenNeverSleeps(true);
    engine().prefs().set("ConsentSet", 0);

    sh::tween::moveTo(playButton, {1.86f, -1.83f, 0}, 0.7).ease(sh::Ease::Linear);
    // A delay of 0.3 s and a slide of 0.7 s end 1.0 s after start(), while the play button arrives
    // after 0.7 s; its animator is thus switched on when the button already rests in its place.
    sh::tween::moveTo(rateButton, {3.11f, -2.08f, 0}, 0.7)
        .ease(sh::Ease::OutBack)
        .delay(0.3)
        .onComplete(*this, [this] {
            if (auto* a = playButton.getComponent<sh::Animator>())
                a->setEnabled(true);
            else
                engine().log().error("scene fault: MainMenu: '" + playButton.name() +
                                     "' has no animator");
        });

    // The scene's own source comes first and the keeper's is the fallback. Music that is already
    // playing is left alone, so coming back to the menu does not start the tune again.
    sh::AudioSource* music = BgSound.get();
    if (!music)
        if (const auto keeper = BgSoundController::instance(engine()))
            music = keeper.object().getComponent<sh::AudioSource>();
    if (!music)
        engine().log().error("scene fault: MainMenu on '" + name() + "' has no music source");
    else if (!music->isPlaying())
        music->play();

    engine().prefs().set("PrivacyCheck", 1);
    bannerOrInitialise(engine());
    ExitDialog::exitcheck(engine()) = true;
    PPBtn.setActive(true);
    Policy.setActive(false);
    panel.setActive(true);
    playButton.setActive(true);
}

void MainMenu::play() {
    engine().prefs().set("PrivacyCheck", 1);
    // The same index is declared in lookups(); the two have to change together.
    engine().loadScene(1);
}

void MainMenu::rate() {
    openBehindGate(storeUrl, "storeUrl");
}

void MainMenu::weblink() {
    openBehindGate(privacyUrl, "privacyUrl");
}

void MainMenu::okBtn() {
    engine().prefs().set("PrivacyCheck", 1);
    bannerOrInitialise(engine());
    playButton.setActive(true);
    privacyBtnCheck.setActive(false);
    PPBtn.setActive(true);
    setMenuButtonsEnabled(true);
    ExitDialog::exitcheck(engine()) = true;
    panel.setActive(true);
}

// What is hidden or turned off here stays so until okBtn() puts it back; another way out of the
// privacy view would have to restore the same things.
void MainMenu::privacyBtn() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.hideBanner(); });
    playButton.setActive(false);
    privacyBtnCheck.setActive(true);
    setMenuButtonsEnabled(false);
    ExitDialog::exitcheck(engine()) = false;
    panel.setActive(false);
}

void MainMenu::openBehindGate(const std::string& url, const char* setting) {
    // An empty link is logged before the gate opens, so nobody solves the products for a link that
    // leads nowhere.
    if (url.empty()) {
        engine().log().error(std::string("scene fault: MainMenu on '") + name() + "': " + setting +
                             " is not set");
        return;
    }
    // Never out of the game without the grown-ups' task.
    const sh::CompRef<MainMenu> self(this);
    gate.with(
        [&](ParentalGate& g) {
            // The gate runs this later, so the capture takes its own copy of `url`, and goes
            // through `self` because the menu may be gone by then.
            g.ask([self, url] { self.with([&](MainMenu& m) { m.open(url); }); });
        },
        "open the gate");
}

// The grown-up who solved the gate is told, not left wondering, when nothing can open the link.
void MainMenu::open(const std::string& url) {
    if (engine().app().openUrl(url)) return;
    engine().log().print("no browser opens " + url + " on this machine");
    auto* text = linkNotice.findChild("text").getComponent<sh::TextLabel>();
    if (!text) {
        engine().log().error("scene fault: MainMenu on '" + name() +
                             "': linkNotice has no text to say the link cannot be opened");
        return;
    }
    text->text = "No web browser on this computer opens " + url;
    linkNotice.setActive(true);
    // Without this, a link failing 5 s after another would have its notice hidden by the first
    // call after only 3 s; now it gets the full 8 s.
    cancelInvoke("hideLinkNotice");
    invoke("hideLinkNotice", kNoticeSeconds);
}

void MainMenu::hideLinkNotice() {
    linkNotice.setActive(false);
}

void MainMenu::setMenuButtonsEnabled(bool enabled) {
    setButtonEnabled(engine(), PPBtn, enabled);
    setButtonEnabled(engine(), playButton, enabled);
    // Found by its scene name and not through rateButton, so renaming the object means changing
    // this line and lookups() too.
    setButtonEnabled(engine(), engine().find("rate-button"), enabled);
}

}  // namespace game
