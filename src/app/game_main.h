#pragma once
// What main() does, callable from tests: returns the process exit code.

#include <string>
#include <vector>

namespace app {

int runGame(const std::vector<std::string>& args);

}  // namespace app
