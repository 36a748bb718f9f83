#pragma once
// The settings corner of a scene: a settings button that shows and hides a sound button (all
// sound on or off, remembered across runs under "GameSound") and a home button.

#include <string>

#include "platform/engine/component_type.h"

namespace game {

class SettingsPanel : public sh::ComponentOf<SettingsPanel> {
  public:
    static constexpr const char* kTypeName = "settingPanel";
    template <class V>
    void fields(V& v) {
        v("musicOn", musicOn);
        v("musicOff", musicOff);
        v("soundButton", soundButton);
        v("homeButton", homeButton);
        v("settingPanleClick", panelClosed);
    }
    static void handlers(sh::HandlerTable<SettingsPanel>& h) {
        h.add("SettingButton", &SettingsPanel::togglePanel);
        h.add("MusicBtnClicked", &SettingsPanel::toggleSound);
        h.add("HomeButton", &SettingsPanel::goHome);
    }
    static void lookups(sh::Lookups& l) {
        l.scene("MainMenu");
        l.sceneIndex(0,
                     "MainMenu");  // home loads scene 0, which must be the front menu it tests for
        l.spriteField("musicOn");
        l.spriteField("musicOff");
    }

    std::string musicOn;   // sprite of the sound button while sound is on
    std::string musicOff;  // and while it is off
    sh::ObjectRef soundButton;
    sh::ObjectRef homeButton;
    bool panelClosed = true;

    // Applies the stored sound setting, if there is one.
    void start() override;
    // Opens or closes the panel; the home button is left alone on the front menu.
    void togglePanel();
    // Switches every sound on or off, by the picture the sound button shows now.
    void toggleSound();
    // Back to the front menu.
    void goHome();

  private:
    void showSound(bool on);
};

}  // namespace game
