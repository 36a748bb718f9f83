/*
 * Converts between stored numbers, which start at 1, and language codes, and passes the code to
 * the audio system.
 */
#include "flow/voice_language.h"

#include <algorithm>
#include <string>

#include "platform/engine/audio_system.h"
#include "platform/engine/system_language.h"

namespace game {

namespace {

bool known(int32_t number) {
    return number >= 1 && number <= int32_t(kVoiceLanguages.size());
}

int32_t numberOf(std::string_view language) {
    const auto it = std::find(kVoiceLanguages.begin(), kVoiceLanguages.end(), language);
    // "de" at index 1 becomes 2; an unlisted code becomes 1, "en".
    return it == kVoiceLanguages.end() ? 1 : int32_t(it - kVoiceLanguages.begin()) + 1;
}

// The number must have passed known(): 0 would index outside the list.
void speak(sh::Engine& engine, int32_t number) {
    const std::string language(kVoiceLanguages[size_t(number - 1)]);
    engine.service<sh::AudioSystem>().setLanguage(language);
    engine.log().print("voice language: " + language);
}

}  // namespace

void applyVoiceLanguage(sh::Engine& engine) {
    int32_t number = engine.prefs().get(kLanguageKey);
    if (!known(number)) {
        number = numberOf(sh::languageOfLocale(engine.app().systemLanguage()));
        // Stored at once, so a later change of the system language does not change the voices.
        engine.prefs().set(kLanguageKey, number);
    }
    speak(engine, number);
}

bool chooseVoiceLanguage(sh::Engine& engine, int32_t number) {
    if (!known(number)) return false;
    engine.prefs().set(kLanguageKey, number);
    speak(engine, number);
    return true;
}

int32_t voiceLanguageNumber(sh::Engine& engine) {
    // Asks the audio system, not the settings store, so it reports what is in use.
    return numberOf(engine.service<sh::AudioSystem>().language());
}

}  // namespace game
