#pragma once

#include <string>
#include <vector>

// One mistake found in a level file. Line 0 is about the file as a whole.
struct levelProblem {
    int line = 0;
    std::string message;
};

// Reads a level file with the game's own record table and reports, in line order, every line
// the game would skip and every mistake of placement: heroes and movers inside walls, a missing
// or doubled exit or view, objects outside the view, indices that point at nothing, turrets and
// launchers inside walls, arrows that would fly out of the level.
std::vector<levelProblem> checkLevelFile(const std::string& path);

// One problem of a level pack, with the file of the pack it is about.
struct packProblem {
    std::string file; // a path inside the pack folder
    levelProblem problem;
};

// Checks a pack folder: its `LevelList` (one level name per line, each a file of the folder
// itself), every level it names, and each level's recorded run `runs/<name>.txt` when there is
// one, replayed without a window to its exit.
std::vector<packProblem> checkPack(const std::string& folder);
// Whether `path` is a pack folder: a folder holding a LevelList.
bool isPack(const std::string& path);

// "path:line: message", or "path: message" for the whole file, control bytes written as \xHH.
std::string describe(const std::string& path, const levelProblem& problem);

// `text` with its control bytes (below 32, and 127) written as \xHH.
std::string escapeControls(const std::string& text);
