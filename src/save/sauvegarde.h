#pragma once

#include <string>
#include <vector>

// One named number of a store: a profile and the level it has reached, or "language" and the
// language number.
class saveRecord {
  public:
    std::string name;
    int level = 0;
};

// A small store of named numbers mirrored in a text file: two lines per record (the name, then
// the level in decimal), rewritten whole on every change. A missing or unwritable file is never
// an error: the store then lives in memory, and the next successful write carries every change.
class sauvegarde {
  public:
    explicit sauvegarde(std::string path);

    // Rewrites the file from the records, through a temporary file beside it and one rename
    // when possible, in place otherwise; a symbolic link stays a link, a read-only file is left
    // as it is. A write that fails is reported on stderr.
    void sync();

    // Each of these acts on the first record of that name, byte for byte.
    bool existProfile(std::string name) const;
    // Appends the name at level 0 even if it exists. A name holding a line feed is refused: the
    // file could not give it back as it was.
    void newProfile(std::string name);
    void deleteProfile(std::string name);
    // Never creates a record; an absent name changes nothing and writes nothing.
    void setLevel(std::string name, int level);
    // -1 when no record has the name.
    int getLevel(std::string name) const;

    std::vector<saveRecord> records; // in file order; names may repeat, the first one counts
    std::string path;
};
