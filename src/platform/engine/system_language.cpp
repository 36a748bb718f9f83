/*
 * Finds the locale name in the environment and cuts the language code out of such a name.
 */
#include "platform/engine/system_language.h"

#include <cctype>
#include <cstdlib>

namespace sh {

std::string languageOfLocale(std::string_view locale) {
    std::string language;
    for (const char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // The letters must fill the name or stop at a separator, so "de1" gives "". The size test
    // first keeps the index in range.
    const bool endsRight =
        language.size() == locale.size() ||
        std::string_view("_-.@").find(locale[language.size()]) != std::string_view::npos;
    if (language.size() < 2 || language.size() > 3 || !endsRight) return "";
    return language;
}

std::string environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "";
}

}  // namespace sh
