#include "flow/parents_area.h"

#include <string>

#include "ads/ad_choice.h"
#include "flow/clean_rooms.h"
#include "flow/voice_language.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"

namespace game {

namespace {

constexpr sh::Color kChosen{1, 1, 1, 1};
constexpr sh::Color kOther{0.68f, 0.7f, 0.78f, 1};

}  // namespace

void ParentsArea::start() {
    panel.setActive(false);
}

void ParentsArea::ShowParents() {
    const sh::ObjectRef shown = panel;
    gate.with(
        [&](ParentalGate& g) {
            g.ask([this, shown] {
                markLanguage();
                showSwitch(adsSwitch, adsOn(engine()));
                shown.setActive(true);
            });
        },
        "open the gate");
}

void ParentsArea::CloseParents() {
    panel.setActive(false);
}

void ParentsArea::ResetRooms() {
    resetCleanRooms(engine());
    engine().log().print("clean rooms reset");
}

void ParentsArea::Language(int32_t number) {
    if (!chooseVoiceLanguage(engine(), number)) {
        engine().log().error("scene fault: ParentsArea on '" + name() + "': no language " +
                             std::to_string(number));
        return;
    }
    markLanguage();
    if (auto* voice = languageVoice.getComponent<sh::AudioSource>())
        voice->play();
    else
        engine().log().error("scene fault: ParentsArea on '" + name() + "' has no language voice");
}

void ParentsArea::SwitchAds() {
    switchAds(engine(), !adsOn(engine()));
    showSwitch(adsSwitch, adsOn(engine()));
}

void ParentsArea::showSwitch(sh::ObjectRef target, bool on) {
    if (auto* picture = target.getComponent<sh::SpriteRenderer>())
        picture->sprite = on ? switchOn : switchOff;
    else
        engine().log().error("scene fault: ParentsArea on '" + name() + "': '" + target.name() +
                             "' has no sprite renderer for a switch");
}

void ParentsArea::markLanguage() {
    const int32_t chosen = voiceLanguageNumber(engine());
    for (size_t i = 0; i < languageTiles.size(); ++i)
        if (auto* tile = languageTiles[i].getComponent<sh::SpriteRenderer>())
            tile->color = int32_t(i + 1) == chosen ? kChosen : kOther;
}

}  // namespace game
