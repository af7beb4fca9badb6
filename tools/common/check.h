#pragma once

#include "level/levelCheck.h"
#include "level/packs.h"

#include <string>
#include <vector>

// Checks a pack folder as the game lists it (its `LevelList`, each name a file of the folder
// itself, every level it names, its `pack` file) and, besides, each level's recorded run
// `runs/<name>.txt` when there is one, replayed without a window to its exit.
std::vector<packProblem> checkPack(const std::string& folder);
// Whether `path` is a pack folder: a folder holding a LevelList.
bool isPack(const std::string& path);
