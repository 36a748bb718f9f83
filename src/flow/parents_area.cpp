/*
 * Opens the grown-ups' panel once the gate is passed and keeps its pictures in step with the
 * settings. The language, ads and play-mode handlers change a setting through that setting's own
 * functions and then redraw by reading it back, so this component keeps no copy of a choice. The
 * same drawing methods run when the panel opens. For play modes, kTileModes ties a tile's number
 * to its mode, so its order has to match the scene's.
 */
#include "flow/parents_area.h"

#include <string>

#include "access/play_modes.h"
#include "ads/ad_choice.h"
#include "flow/clean_rooms.h"
#include "flow/voice_language.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_label.h"

namespace game {

namespace {

constexpr sh::Color kChosen{1, 1, 1, 1};
constexpr sh::Color kOther{0.68f, 0.7f, 0.78f, 1};

// The tiles' order.
constexpr game::PlayMode kTileModes[] = {game::PlayMode::Taps, game::PlayMode::Gentle,
                                         game::PlayMode::Calm, game::PlayMode::SwitchSeconds};

}  // namespace

void ParentsArea::start() {
    panel.setActive(false);
}

void ParentsArea::showParents() {
    const sh::ObjectRef shown = panel;
    gate.with(
        [&](ParentalGate& g) {
            // The tiles are drawn when the gate is passed, not when it is asked, and before the
            // panel appears, so it opens with the settings as they are at that moment.
            g.ask([this, shown] {
                markLanguage();
                showSwitch(adsSwitch, adsOn(engine()));
                markPlayModes();
                shown.setActive(true);
            });
        },
        "open the gate");
}

// Nothing remembers that the gate was passed, so the next showParents() asks it again.
void ParentsArea::closeParents() {
    panel.setActive(false);
}

void ParentsArea::resetRooms() {
    resetCleanRooms(engine());
    engine().log().print("clean rooms reset");
}

void ParentsArea::chooseLanguage(int32_t number) {
    // A refused number leaves the marks and the voice as they were. The choice comes before the
    // clip is played, so that the name is spoken in the new language and not the previous one.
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
    // Reads the setting back instead of assuming the flip worked, because ads may stay off where
    // the settings files do not allow them.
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
    // Languages count from 1 and tiles from 0: language 3 marks the tile at index 2. A tile
    // without a sprite renderer is passed over silently.
    for (size_t i = 0; i < languageTiles.size(); ++i)
        if (auto* tile = languageTiles[i].getComponent<sh::SpriteRenderer>())
            tile->color = int32_t(i + 1) == chosen ? kChosen : kOther;
}

}  // namespace game

namespace game {

void ParentsArea::pickPlayMode(int32_t number) {
    // The number comes from a button in the scene and indexes kTileModes below, so 0 or 5 has to
    // stop here.
    if (number < 1 || number > int32_t(std::size(kTileModes))) {
        engine().log().error("scene fault: ParentsArea on '" + name() + "': no play mode " +
                             std::to_string(number));
        return;
    }
    const game::PlayMode mode = kTileModes[number - 1];
    const int32_t now = playMode(engine(), mode);
    // The seconds go round through 0, which is off: with a maximum of 5, a tap at 0 gives 1 and a
    // tap at 5 gives (5 + 1) % 6 = 0. The other modes turn 0 into 1 and anything else into 0.
    const int32_t next = mode == game::PlayMode::SwitchSeconds ? (now + 1) % (kMaxSwitchSeconds + 1)
                                                               : int32_t(now == 0);
    choosePlayMode(engine(), mode, next);
    engine().log().print(std::string("play mode ") + playModeKey(mode) + " " +
                         std::to_string(next));
    markPlayModes();
}

void ParentsArea::markPlayModes() {
    // Stops at the shorter of the two lists, so a scene with fewer tiles, or more, does not read
    // past either.
    for (size_t i = 0; i < modeTiles.size() && i < std::size(kTileModes); ++i)
        if (auto* tile = modeTiles[i].getComponent<sh::SpriteRenderer>())
            tile->color = playModeOn(engine(), kTileModes[i]) ? kChosen : kOther;
    // The tile's colour tells only on from off; the label carries the number of seconds.
    const int32_t seconds = playMode(engine(), game::PlayMode::SwitchSeconds);
    if (auto* label = switchText.getComponent<sh::TextLabel>())
        label->text =
            seconds == 0 ? "One switch: off" : "One switch: " + std::to_string(seconds) + " s";
}

}  // namespace game
