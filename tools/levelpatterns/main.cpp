// levelpatterns FILE...
// Plays each simple key pattern (hold Right, jump all the time, walk in rhythm...) for a minute on
// each level file, headless, and prints the patterns that complete it. Exits with status 1 if any
// did: a puzzle room must ask for more.

#include "common/levelPlay.h"
#include "common/patterns.h"
#include "gameFolder.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: levelpatterns FILE...\n";
        return 2;
    }
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i)
        files.push_back(gameFolder::absolute(argv[i]));
    if (!gameFolder::enter()) {
        std::cerr << "levelpatterns: the game folder " << LUMENHALL_GAME_DIR << " is missing\n";
        return 2;
    }
    const std::vector<patterns::pattern> tries = patterns::simplePatterns();
    bool fell = false;
    for (const std::string& file : files) {
        for (const patterns::pattern& p : tries) {
            std::string heroes;
            const playOutcome outcome = replayHeadless(file, p.frames, heroes);
            if (outcome.completed) {
                std::cout << file << ": \"" << p.name << "\" completes it after " << outcome.frames
                          << " frames\n";
                fell = true;
            }
        }
    }
    return fell ? 1 : 0;
}
