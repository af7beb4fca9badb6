#pragma once

#include <string>
#include <vector>

class level;

// Builds the object of one level file line (its words, key first) into `l`, as loadFromFile
// does with every line. Returns "" when it did, otherwise why the game skips the line.
std::string loadRecord(level& l, const std::vector<std::string>& words);

// How many fields the record of `key` reads after the key; 0 for no record. "pic" reads any
// number more.
std::size_t recordFieldCount(const std::string& key);
