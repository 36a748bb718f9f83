/*
 * Checks how a language code is cut out of a locale string and which environment variable supplies
 * the locale. The second test changes the environment of the whole process, so it saves three
 * variables first and restores them at the end.
 */
#include "platform/engine/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The result is the lower-cased part before the separator, so "PL_pl" gives "pl". That part must
// consist of letters: "../de" and "d3_DE" give nothing, and neither do the C and POSIX locales,
// which stand for no language.
TEST(SystemLanguage, TheLanguageOfALocaleOrATag) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"de_DE.UTF-8", "de"}, {"fr", "fr"},      {"pt-BR", "pt"}, {"PL_pl", "pl"},
        {"nl_NL@euro", "nl"},  {"ast_ES", "ast"}, {"C", ""},       {"C.UTF-8", ""},
        {"POSIX", ""},         {"", ""},          {"../de", ""},   {"d3_DE", ""}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(sh::languageOfLocale(locale), language) << locale;
}

TEST(SystemLanguage, LcAllThenLcMessagesThenLang) {
    // The run's own locale comes back at the end.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // Copies the text, since later setenv calls may invalidate the pointer from getenv. The
        // optional keeps an unset variable apart from an empty one.
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    ::setenv("LANG", "it_IT.UTF-8", 1);
    ::setenv("LC_MESSAGES", "", 1);
    ::unsetenv("LC_ALL");
    // LC_MESSAGES is set but empty, which must count as unset and fall through to LANG.
    EXPECT_EQ(sh::environmentLocale(), "it_IT.UTF-8");
    ::setenv("LC_MESSAGES", "es_ES", 1);
    EXPECT_EQ(sh::environmentLocale(), "es_ES");
    ::setenv("LC_ALL", "nl_NL", 1);
    EXPECT_EQ(sh::environmentLocale(), "nl_NL");
    // Also prepares the restore below, which sets only variables that had a value; the others must
    // already be unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(name);
    EXPECT_EQ(sh::environmentLocale(), "");
    for (const auto& [name, value] : saved)
        if (value) ::setenv(name, value->c_str(), 1);
}

}  // namespace
