/*
 * Starts an engine with a given system language and stored number, applies the voice language, and
 * checks that audio system, prefs and log agree. A known stored number beats the system; otherwise
 * the system's language decides, with English when it has no match. The second test changes the
 * choice on a running engine.
 */
#include "flow/voice_language.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/audio_system.h"

namespace game {
namespace {

struct Start {
    const char* system;
    int stored;  // 0: no key yet
    const char* speaks;
    int storedAfter;
};

TEST(VoiceLanguage, TheFirstStartFollowsTheSystemAndLaterStartsTheStoredChoice) {
    // In the row with 99, the number is unknown, so fr_FR decides: French is spoken and 3 replaces
    // the 99.
    const std::vector<Start> starts{
        {"de_AT.UTF-8", 0, "de", 2}, {"pt-BR", 0, "pt", 6},  {"ja_JP", 0, "en", 1},
        {"C", 0, "en", 1},           {"", 0, "en", 1},       {"de_DE", 5, "it", 5},
        {"fr_FR", 99, "fr", 3},      {"pl_PL", -1, "pl", 8}, {"nl_BE", 8, "pl", 8}};
    for (const Start& s : starts) {
        SCOPED_TRACE(std::string(s.system) + " with " + std::to_string(s.stored));
        auto services = std::make_shared<sh::RecordedServices>();
        services->language = s.system;
        sh::Engine engine({.echoLog = false, .services = services});
        // A 0 is not written, so such a row starts with the key absent.
        if (s.stored) engine.prefs().set(kLanguageKey, s.stored);
        applyVoiceLanguage(engine);
        EXPECT_EQ(engine.service<sh::AudioSystem>().language(), s.speaks);
        EXPECT_EQ(engine.prefs().get(kLanguageKey), s.storedAfter);
        EXPECT_EQ(voiceLanguageNumber(engine), s.storedAfter);
        EXPECT_EQ(engine.log().count("voice language: " + std::string(s.speaks)), 1u);
    }
}

TEST(VoiceLanguage, AGrownUpsChoiceIsStoredAndAnUnknownNumberChangesNothing) {
    sh::Engine engine({.echoLog = false});
    applyVoiceLanguage(engine);
    EXPECT_TRUE(chooseVoiceLanguage(engine, 7));
    EXPECT_EQ(engine.service<sh::AudioSystem>().language(), "nl");
    for (const int wrong : {0, 9, -3}) EXPECT_FALSE(chooseVoiceLanguage(engine, wrong));
    EXPECT_EQ(engine.prefs().get(kLanguageKey), 7);
    EXPECT_EQ(engine.service<sh::AudioSystem>().language(), "nl");
}

}  // namespace
}  // namespace game
