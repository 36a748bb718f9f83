#pragma once
// Names and texts from outside files go into messages cut short: a name of 100,000 characters
// would otherwise fill a log line of that size, and tell no more than its start does.

#include <string>
#include <string_view>

namespace sh {

inline constexpr size_t kShortTextLimit = 80;

// `text` when it is short, else its start and how long it was: "abc… (100000 characters)". A NUL
// byte is shown as "\0": printed as it is, it would end the message there.
inline std::string shortText(std::string_view text) {
    std::string out;
    if (text.size() <= kShortTextLimit) {
        out = text;
    } else {
        size_t cut = kShortTextLimit - 20;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // UTF-8
        out =
            std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " characters)";
    }
    for (size_t at = out.find('\0'); at != std::string::npos; at = out.find('\0', at + 2))
        out.replace(at, 1, "\\0");
    return out;
}

}  // namespace sh
