/*
 * Keeps the listener volume, the sound button's picture and the stored "GameSound" value in step.
 * Start applies the stored value through showSound; a tap reads the present state from the
 * picture, flips it and stores 1 or 0. A separate flag, panelClosed, decides whether the buttons
 * show.
 */
#include "flow/settings_panel.h"

#include "platform/engine/audio_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"

namespace game {

namespace {

constexpr const char* kSoundKey = "GameSound";

}  // namespace

void SettingsPanel::start() {
    panelClosed = true;
    // With nothing stored, picture and volume stay as they are; a stored value other than 1 means
    // off.
    if (!engine().prefs().has(kSoundKey)) return;
    showSound(engine().prefs().get(kSoundKey) == 1);
}

void SettingsPanel::togglePanel() {
    panelClosed = !panelClosed;
    const bool show = !panelClosed;
    soundButton.setActive(show);
    if (engine().activeSceneName() != "MainMenu") homeButton.setActive(show);
}

void SettingsPanel::toggleSound() {
    auto* picture = soundButton.getComponent<sh::SpriteRenderer>();
    if (!picture) {
        engine().log().error("scene fault: settingPanel on '" + name() +
                             "': the sound button has no sprite renderer");
        return;
    }
    // Any picture but musicOn counts as off, so a tap then turns the sound on.
    const bool on = picture->sprite != musicOn;
    showSound(on);
    engine().prefs().set(kSoundKey, on ? 1 : 0);
}

void SettingsPanel::goHome() {
    engine().loadScene(0);
}

void SettingsPanel::showSound(bool on) {
    // The listener volume is global: music, voices and effects all follow it.
    engine().service<sh::AudioSystem>().setListenerVolume(on ? 1.0f : 0.0f);
    if (auto* picture = soundButton.getComponent<sh::SpriteRenderer>())
        picture->sprite = on ? musicOn : musicOff;
    else
        engine().log().error("scene fault: settingPanel on '" + name() +
                             "': the sound button has no sprite renderer");
}

}  // namespace game
