#pragma once
// Percent-encoding for the addresses the game hands to a browser opener: every byte but letters,
// digits, "-._~" and the caller's `alsoPlain` becomes %XX, so no part of a path or value can
// change what the address means.

#include <cstdio>
#include <string>
#include <string_view>

namespace sh {

inline std::string percentEncode(std::string_view text, std::string_view alsoPlain = {}) {
    std::string out;
    for (const unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           alsoPlain.find(char(c)) != std::string_view::npos;
        if (plain) {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace sh
