#pragma once
// The front menu: play and rate buttons sliding in, the banner, the privacy view, and the links
// out of the game, which open only behind the grown-ups' gate.

#include <string>

#include "flow/parental_gate.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/component_type.h"

namespace game {

class MainMenu : public sh::ComponentOf<MainMenu> {
  public:
    static constexpr const char* kTypeName = "MainMenu";
    template <class V>
    void fields(V& v) {
        v("playButton", playButton);
        v("rateButton", rateButton);
        v("privacyBtnCheck", privacyBtnCheck);
        v("consentBox", consentBox);
        v("PPBtn", PPBtn);
        v("Policy", Policy);
        v("panel", panel);
        v("BgSound", BgSound);
        v("gate", gate);
        v("storeUrl", storeUrl);
        v("privacyUrl", privacyUrl);
        v("linkNotice", linkNotice);
    }
    static void handlers(sh::HandlerTable<MainMenu>& h) {
        h.add("play", &MainMenu::play);
        h.add("rate", &MainMenu::rate);
        h.add("weblink", &MainMenu::weblink);
        h.add("okBtn", &MainMenu::okBtn);
        h.add("privacyBtn", &MainMenu::privacyBtn);
        h.add("hideLinkNotice", &MainMenu::hideLinkNotice);
    }
    static void lookups(sh::Lookups& l) {
        l.object("rate-button", "SpriteButton");
        l.sceneIndex(1);
    }

    sh::ObjectRef playButton;  // has a SpriteButton and an animator that starts disabled
    sh::ObjectRef rateButton;
    sh::ObjectRef privacyBtnCheck;  // the privacy view
    sh::ObjectRef consentBox;
    sh::ObjectRef PPBtn;
    sh::ObjectRef Policy;
    sh::ObjectRef panel;
    // The menu's music; when this copy was removed by the surviving music object, that one's.
    sh::CompRef<sh::AudioSource> BgSound;
    sh::CompRef<ParentalGate> gate;
    // Links: an http or https address, or one of the game's own pages ("pages/about.html").
    std::string storeUrl;    // the game's store page, or the page about the game
    std::string privacyUrl;  // the privacy-policy page
    // Shown to the grown-up for kNoticeSeconds when a link cannot be opened (no browser on this
    // machine): a panel whose child "text" has a TextLabel.
    sh::ObjectRef linkNotice;
    static constexpr double kNoticeSeconds = 8;

    void start() override;
    // Loads the room selection.
    void play();
    // Behind the gate: opens the store page.
    void rate();
    // Behind the gate: opens the privacy-policy page.
    void weblink();
    // Closes the privacy view.
    void okBtn();
    // Opens the privacy view; the back key does nothing while it is open.
    void privacyBtn();
    void hideLinkNotice();

  private:
    void openBehindGate(const std::string& url, const char* setting);
    void open(const std::string& url);
    void setMenuButtonsEnabled(bool enabled);
};

}  // namespace game
