#pragma once
// The user's language from a locale name, and the locale a native program runs in.

#include <string>
#include <string_view>

namespace sh {

// The language part of a locale or language tag, lower case: "de" for "de_DE.UTF-8", "pt" for
// "pt-BR", "" for "C", "POSIX" and anything that does not start with two or three letters.
std::string languageOfLocale(std::string_view locale);

// The locale that names the language of messages, as the C library chooses it: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty; "" when none is.
std::string environmentLocale();

}  // namespace sh
