#pragma once

#include <ios>
#include <sstream>
#include <string>
#include <vector>

// Text helpers of the level files, the saves and the screens.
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
