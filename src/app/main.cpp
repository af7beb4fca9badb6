#include "app/game.h"

#include <string>

int main(int argc, char** argv) {
    // lumenhall --edit FILE: the level editor on FILE, a new level when there is none yet.
    if (argc == 3 && std::string(argv[1]) == "--edit")
        return runEditor(argv[2]);
    return runGame();
}
