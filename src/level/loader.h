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

// One field of a record after its key: what it holds, and the values that make sense there. The
// editor keeps to them; the loader takes anything within the level's range, so that levels
// written by hand load as they always did.
struct recordField {
    std::string name; // "x", "width", "angle", "mode", ...
    double low = 0;
    double high = 0;
    bool whole = true; // read as a whole number
};
// The fields a record of `key` needs, in order; none for an unknown key.
const std::vector<recordField>& recordFields(const std::string& key);
// What the fields past those hold: a spike's further detector indices.
recordField extraField(const std::string& key);

// Every record key the loader knows, in alphabetical order.
std::vector<std::string> recordKeys();

// A level file larger than this is refused rather than read whole into memory.
constexpr std::uintmax_t levelFileLimit = 16 * 1024 * 1024;

// Reads a level file whole into `text`: a regular file of at most `levelFileLimit` bytes, opened
// without blocking. Returns "" or why it cannot be played, naming the file.
std::string readLevelFile(const std::string& path, std::string& text);
