#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The campaign's chapters, from "lvl/chapters": a line a chapter, "<language key of its name>
// <first level of the chapter>", in the order of play; a line starting with '#' is a comment. A
// chapter runs up to the next one's first level.
struct chapter {
    std::string key;   // the language key of its name
    std::size_t first; // its first level's index in the level list
};

extern const char* const chaptersPath;
constexpr std::uintmax_t chaptersLimit = 64 * 1024;

// The chapters of `levels` (paths of the level list, or bare names) from a chapters file's text.
// A line without both words, naming a level the list does not hold, or not after the chapter
// before it is left out, and `problem` says which (naming `path`).
std::vector<chapter> parseChapters(const std::string& text, const std::vector<std::string>& levels,
                                   const std::string& path, std::string& problem);
// The same read from `chaptersPath`. No file: no chapters, and nothing to tell.
std::vector<chapter> loadChapters(const std::vector<std::string>& levels, std::string& problem);

// The chapter that holds the level at `index`, or null before the first chapter.
const chapter* chapterOf(const std::vector<chapter>& chapters, std::size_t index);
