#pragma once

#include "text/textHelpers.h"

#include <cstdint>
#include <string>
#include <vector>

// Level paths in playing order from "lvl/LevelList"; empty when the list cannot be read (a
// missing file, a folder, a pipe...), and then `problem` tells why, naming the file.
std::vector<std::string> levelListLoader();
std::vector<std::string> levelListLoader(std::string& problem);

extern const char* const levelListPath;
// The largest level list read.
constexpr std::uintmax_t levelListLimit = 1024 * 1024;

// Why a path of the level list may not be played ("" when it may): the list names files inside
// lvl/ only, so a name that is empty, absolute or climbs out with ".." is refused.
std::string listedLevelProblem(const std::string& path);
