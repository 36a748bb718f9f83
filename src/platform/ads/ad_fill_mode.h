#pragma once
// How the simulated ad SDK answers loads; chosen on the command line and in tests.

#include <optional>
#include <string_view>

namespace sh {

enum class AdFillMode {
    Fill,     // every load is served
    NoFill,   // every load fails with "No fill"
    Offline,  // every load fails with a network error after the time-out
    Flaky,    // seeded random failures and latencies
};

std::optional<AdFillMode> parseAdFillMode(std::string_view text);  // "fill", "nofill", ...
const char* toString(AdFillMode mode);

}  // namespace sh
