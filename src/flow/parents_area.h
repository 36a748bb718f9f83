#pragma once
// The grown-ups' corner behind the gate: the voices' language, a fresh start for the rooms'
// sparkles and the ads switch. `ShowParents` asks the gate first; only a grown-up who passes it
// sees the panel.
//
// Scene set-up: `panel` starts inactive; its `languageTiles` are eight tiles in the order of
// kVoiceLanguages, each with a button calling `Language` with its number (1 to 8); the chosen
// tile is drawn at full colour, the others dimmed. `languageVoice` is an audio source with the
// clip "language" (each language's own name). Buttons call `ResetRooms` and `CloseParents`.
// `modeTiles` are four tiles for the play modes (carry by taps, gentler placing, calm motion,
// the one-switch step), each with a button calling `PlayMode` with its number (1 to 4): a tap
// turns the first three on or off and steps the switch's seconds off, 1, ..., 5, off; a mode
// that is on is drawn at full colour. `switchText` is the switch tile's label.
// `adsSwitch` is a sprite that shows `switchOn` or `switchOff` and calls `SwitchAds`; other
// switches of the corner use the same two pictures.

#include <cstdint>
#include <string>
#include <vector>

#include "flow/parental_gate.h"
#include "platform/engine/component_type.h"

namespace game {

class ParentsArea : public sh::ComponentOf<ParentsArea> {
  public:
    static constexpr const char* kTypeName = "ParentsArea";
    template <class V>
    void fields(V& v) {
        v("panel", panel);
        v("gate", gate);
        v("languageTiles", languageTiles);
        v("languageVoice", languageVoice);
        v("modeTiles", modeTiles);
        v("switchText", switchText);
        v("adsSwitch", adsSwitch);
        v("switchOn", switchOn);
        v("switchOff", switchOff);
    }
    static void handlers(sh::HandlerTable<ParentsArea>& h) {
        h.add("ShowParents", &ParentsArea::showParents);
        h.add("CloseParents", &ParentsArea::closeParents);
        h.add("ResetRooms", &ParentsArea::resetRooms);
        h.add("Language", &ParentsArea::chooseLanguage);
        h.add("PlayMode", &ParentsArea::pickPlayMode);
        h.add("SwitchAds", &ParentsArea::SwitchAds);
    }

    sh::ObjectRef panel;
    sh::CompRef<ParentalGate> gate;
    std::vector<sh::ObjectRef> languageTiles;
    sh::ObjectRef languageVoice;
    std::vector<sh::ObjectRef> modeTiles;
    sh::ObjectRef switchText;
    sh::ObjectRef adsSwitch;
    std::string switchOn = "ui/switch_on";
    std::string switchOff = "ui/switch_off";

    void start() override;
    // Behind the gate: shows the panel with the language in use marked.
    void showParents();
    void closeParents();
    // Every room dirty again: the room selection shows no sparkles.
    void resetRooms();
    // Speaks language `number` from now on and says its name in it.
    void chooseLanguage(int32_t number);
    // Turns play mode `number` (1 to 4, as the tiles) on or off, or steps the switch's seconds.
    void pickPlayMode(int32_t number);

    // Ads off, or on again where the settings files allow them.
    void SwitchAds();

  private:
    void markLanguage();
    void markPlayModes();
    void showSwitch(sh::ObjectRef target, bool on);
};

}  // namespace game
