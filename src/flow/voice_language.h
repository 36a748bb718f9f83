#pragma once
// The language the game speaks. The game shows no words a child must read, so its voices are
// all of it: tools/make_sounds.sh makes every voice in each language of kVoiceLanguages, one
// folder each (assets/sounds/de/). The choice is kept under "Language" in the settings store as
// the language's number in that list, from 1; at the first start it is taken from the system's
// language, English when the game does not speak that one. A grown-up can change it.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/engine/engine.h"

namespace game {

// Only ever appended to: the stored numbers must keep their meaning.
inline constexpr std::array<std::string_view, 8> kVoiceLanguages{"en", "de", "fr", "es",
                                                                 "it", "pt", "nl", "pl"};
inline constexpr const char* kLanguageKey = "Language";

// Sets the voices' language from the settings store; on the first start (or with a stored number
// the game does not know) it is chosen from the system's language and stored.
void applyVoiceLanguage(sh::Engine& engine);
// A grown-up's choice of language `number` (1 to 8): stored and used from the next voice on.
// Returns false, changing nothing, for any other number.
bool chooseVoiceLanguage(sh::Engine& engine, int32_t number);
// The number of the language the game speaks now.
int32_t voiceLanguageNumber(sh::Engine& engine);

}  // namespace game
