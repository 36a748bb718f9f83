/*
 * Passes the command-line arguments, without the program name, to the game and returns its result
 * as the exit code.
 */
#include <string>
#include <vector>

#include "app/game_main.h"

int main(int argc, char** argv) {
    return app::runGame(std::vector<std::string>(argv + 1, argv + argc));
}
