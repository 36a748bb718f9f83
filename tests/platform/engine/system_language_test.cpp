#include "platform/engine/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(SystemLanguage, TheLanguageOfALocaleOrATag) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"de_DE.UTF-8", "de"}, {"fr", "fr"},      {"pt-BR", "pt"}, {"PL_pl", "pl"},
        {"nl_NL@euro", "nl"},  {"ast_ES", "ast"}, {"C", ""},       {"C.UTF-8", ""},
        {"POSIX", ""},         {"", ""},          {"../de", ""},   {"d3_DE", ""}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(sh::languageOfLocale(locale), language) << locale;
}

TEST(SystemLanguage, LcAllThenLcMessagesThenLang) {
    ::setenv("LANG", "it_IT.UTF-8", 1);
    ::setenv("LC_MESSAGES", "", 1);
    ::unsetenv("LC_ALL");
    EXPECT_EQ(sh::environmentLocale(), "it_IT.UTF-8");
    ::setenv("LC_MESSAGES", "es_ES", 1);
    EXPECT_EQ(sh::environmentLocale(), "es_ES");
    ::setenv("LC_ALL", "nl_NL", 1);
    EXPECT_EQ(sh::environmentLocale(), "nl_NL");
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(name);
    EXPECT_EQ(sh::environmentLocale(), "");
}

}  // namespace
