#pragma once
// Floating-point numbers to and from text, independent of the locale. std::from_chars and
// std::to_chars for floats where the standard library has them; the browser build's libc++ has
// not, and gets the same results from the C library.

#include <string>
#include <string_view>

namespace sh {

// The whole of `text` read as a number ("1.5", "-2", "3e2"; no sign '+', no spaces, no hex).
bool parseDouble(std::string_view text, double& out);
// The shortest text that reads back as the same float.
std::string shortestText(float value);

}  // namespace sh
