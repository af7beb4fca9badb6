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
// The same over a level's text, as the editor holds it.
std::vector<levelProblem> checkLevelText(const std::string& text);

// "path:line: message", or "path: message" for the whole file, control bytes written as \xHH.
std::string describe(const std::string& path, const levelProblem& problem);

// `text` with its control bytes (below 32, and 127) written as \xHH.
std::string escapeControls(const std::string& text);
