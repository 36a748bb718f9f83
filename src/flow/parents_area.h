#pragma once
// The grown-ups' corner behind the gate: the voices' language and a fresh start for the rooms'
// sparkles. `ShowParents` asks the gate first; only a grown-up who passes it sees the panel.
//
// Scene set-up: `panel` starts inactive; its `languageTiles` are eight tiles in the order of
// kVoiceLanguages, each with a button calling `Language` with its number (1 to 8); the chosen
// tile is drawn at full colour, the others dimmed. `languageVoice` is an audio source with the
// clip "language" (each language's own name). Buttons call `ResetRooms` and `CloseParents`.

#include <cstdint>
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
    }
    static void handlers(sh::HandlerTable<ParentsArea>& h) {
        h.add("ShowParents", &ParentsArea::ShowParents);
        h.add("CloseParents", &ParentsArea::CloseParents);
        h.add("ResetRooms", &ParentsArea::ResetRooms);
        h.add("Language", &ParentsArea::Language);
    }

    sh::ObjectRef panel;
    sh::CompRef<ParentalGate> gate;
    std::vector<sh::ObjectRef> languageTiles;
    sh::ObjectRef languageVoice;

    void start() override;
    // Behind the gate: shows the panel with the language in use marked.
    void ShowParents();
    void CloseParents();
    // Every room dirty again: the room selection shows no sparkles.
    void ResetRooms();
    // Speaks language `number` from now on and says its name in it.
    void Language(int32_t number);

  private:
    void markLanguage();
};

}  // namespace game
