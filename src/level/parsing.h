#pragma once

#include <cstdint>
#include <ios>
#include <sstream>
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

bool space(char c);
bool notspace(char c);
std::vector<std::string> splitString(std::string text);

// Reads the longest leading number of `text`. On any failure `value` is 0, so a broken field in a
// level file builds its object at a harmless place instead of garbage: the stream alone would
// leave the type's largest value for a number out of its range.
template <typename T>
bool from_string(T& value, const std::string& text, std::ios_base& (*manipulator)(std::ios_base&)) {
    std::istringstream stream(text);
    if ((stream >> manipulator >> value).fail()) {
        value = T();
        return false;
    }
    return true;
}

std::string intToString(int n);
// Each byte becomes the code point of the same value (Latin-1 for bytes above 127).
std::wstring StringToWString(const std::string& text);
