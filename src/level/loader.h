#pragma once

#include <cstdint>
#include <string>
#include <vector>

class level;

// Builds the object of one level file line (its words, key first) into `l`, as loadFromFile
// does with every line. Returns "" when it did, otherwise why the game skips the line.
std::string loadRecord(level& l, const std::vector<std::string>& words);

// How many fields the record of `key` reads after the key; 0 for no record. "pic" reads any
// number more.
std::size_t recordFieldCount(const std::string& key);

// Every record key the loader knows, in alphabetical order.
std::vector<std::string> recordKeys();

// A level file larger than this is refused rather than read whole into memory.
constexpr std::uintmax_t levelFileLimit = 16 * 1024 * 1024;

// Reads a level file whole into `text`: a regular file of at most `levelFileLimit` bytes, opened
// without blocking. Returns "" or why it cannot be played, naming the file.
std::string readLevelFile(const std::string& path, std::string& text);
