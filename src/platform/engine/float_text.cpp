/*
 * Converts numbers to and from text by one of two routes chosen at compile time: strtod and
 * snprintf for libc++ before 17, from_chars and to_chars otherwise.
 */
#include "platform/engine/float_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace sh {

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000

bool parseDouble(std::string_view text, double& out) {
    // strtod takes more than from_chars does: leading spaces, '+', hex and "infinity" spelt out.
    if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\r\f\vxX") != text.npos)
        return false;
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it cannot use: "1.5a" stops after three of four, so it
    // fails.
    if (end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

std::string shortestText(float value) {
    char buf[32];
    // Nine significant digits tell any two floats apart, so the last try suffices; 0.1f already
    // stops at one digit.
    for (int digits = 1; digits < 10; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return buf;
}

#else

bool parseDouble(std::string_view text, double& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string shortestText(float value) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return std::string(buf, end);
}

#endif

}  // namespace sh
