#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One named number of a store: a profile and the level it has reached, or "language" and the
// language number.
class saveRecord {
  public:
    std::string name;
    int level = 0;
    // The file gave no number for it: `level` is 0 and the player should be told why.
    bool levelLost = false;
};

// The most profiles a game save offers; more are kept in the file but not shown.
constexpr std::size_t profileLimit = 1000;
// The longest name in bytes that the name entry takes; a longer one found in the file is kept
// there but not shown.
constexpr std::size_t nameLimit = 40;
// A save file larger than this is not read, and so never replaced.
constexpr std::uintmax_t saveFileLimit = 64 * 1024 * 1024;

// A small store of named numbers mirrored in a text file: two lines per record (the name, then
// the level in decimal), rewritten whole on every change. A missing or unwritable file is never
// an error: the store then lives in memory, and the next successful write carries every change.
// A file that exists but cannot be read is never written: it may hold a player's profiles.
class sauvegarde {
  public:
    explicit sauvegarde(std::string path);

    // Rewrites the file from the records: a new file beside it, flushed to the disk, replaces it
    // in one rename, or it is written in place when no such file can be made. A symbolic link
    // stays a link, a read-only or unreadable file is left as it is. The first rewrite of a file
    // that held lines it could not read first keeps it as it was, as "<file>.bak".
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

    // False when the file exists but could not be read (another user's, a folder, a pipe, too
    // large): changes then stay in memory.
    bool canWrite() const { return readable; }

    std::vector<saveRecord> records; // in file order; names may repeat, the first one counts
    std::string path;
    // What the player should know about the file, each naming it; the newest last.
    std::vector<std::string> notices;

  private:
    bool readable = true;
    std::string damaged; // the file as read when it held unreadable lines, until kept aside
};

// Reads the records of a save file's bytes so that one bad line costs at most itself: a name is
// followed by its level; a line that cannot be a level starts the next record or is skipped.
// The numbers (from 1) of the lines it could not use go to `lost`.
std::vector<saveRecord> readRecords(const std::string& bytes, std::vector<std::size_t>& lost);

// Whether the profile screen shows this record: the first `profileLimit` records, and only names
// the name entry could have made.
bool shownProfile(const sauvegarde& store, std::size_t index);
