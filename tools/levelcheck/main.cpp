// levelcheck FILE...
// Reports, as "file:line: message", every line of the level files that the game would skip and
// every mistake of placement. Exit status 1 when anything is found, 2 on a usage error.

#include "common/check.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: levelcheck FILE...\n";
        return 2;
    }
    bool found = false;
    for (int i = 1; i < argc; ++i) {
        for (const levelProblem& problem : checkLevelFile(argv[i])) {
            std::cout << describe(argv[i], problem) << "\n";
            found = true;
        }
    }
    return found ? 1 : 0;
}
