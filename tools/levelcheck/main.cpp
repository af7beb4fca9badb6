// levelcheck FILE|PACKFOLDER...
// Reports, as "file:line: message", every line of the level files that the game would skip and
// every mistake of placement. A pack folder (a folder with a LevelList) is checked whole: its list,
// its levels, and the recorded runs in its runs/ replayed to their exits. Exit status 1 when
// anything is found, 2 on a usage error.

#include "common/check.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: levelcheck FILE|PACKFOLDER...\n";
        return 2;
    }
    bool found = false;
    for (int i = 1; i < argc; ++i) {
        if (isPack(argv[i])) {
            for (const packProblem& p : checkPack(argv[i])) {
                std::cout << describe(p.file, p.problem) << "\n";
                found = true;
            }
            continue;
        }
        for (const levelProblem& problem : checkLevelFile(argv[i])) {
            std::cout << describe(argv[i], problem) << "\n";
            found = true;
        }
    }
    return found ? 1 : 0;
}
