/*
 * Converts fill modes to and from their text, with toString as the one place that spells them.
 */
#include "platform/ads/ad_fill_mode.h"

namespace sh {

// The match is exact, including case. A new mode must join this list too, or its text gives
// nullopt.
std::optional<AdFillMode> parseAdFillMode(std::string_view text) {
    for (AdFillMode m :
         {AdFillMode::Fill, AdFillMode::NoFill, AdFillMode::Offline, AdFillMode::Flaky})
        if (text == toString(m)) return m;
    return std::nullopt;
}

const char* toString(AdFillMode mode) {
    switch (mode) {
        case AdFillMode::Fill:
            return "fill";
        case AdFillMode::NoFill:
            return "nofill";
        case AdFillMode::Offline:
            return "offline";
        case AdFillMode::Flaky:
            return "flaky";
    }
    return "?";
}

}  // namespace sh
