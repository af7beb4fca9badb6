#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// What a profile did in one level.
struct levelRecord {
    int bestFrames = 0; // the quickest completion, in frames; 0 before the first
    int attempts = 0;   // every attempt that ended: completed, died, restarted or left
    int deaths = 0;
    bool completed = false;
};

enum class attemptEnd { completed, died, restarted, left };

// The records of every profile in every level, in `sav/records`: one line per profile and level,
// "<level> <best frames> <attempts> <deaths> <completed 0/1> <profile>" (the name last: it may
// hold spaces). The level is named by packRecordName(), spaces, '%' and control bytes in it
// written as %XX, so a campaign's line reads as it always did. A damaged line is skipped but
// written back as it was; the file is replaced in one rename. A file that exists but cannot be read
// (a folder, too large) is never written.
class recordStore {
  public:
    explicit recordStore(std::string path);

    levelRecord get(const std::string& profile, const std::string& level) const;
    // Counts the attempt and writes the file.
    void noteAttempt(const std::string& profile, const std::string& level, attemptEnd end,
                     int frames);
    // Every record of the profile goes, and the file is written.
    void removeProfile(const std::string& profile);
    bool write() const;

    std::map<std::pair<std::string, std::string>, levelRecord> records; // by profile, level
    std::vector<std::string> keptLines; // lines that could not be read, kept as they were
    std::string path;

  private:
    bool readable = true;
};

// The name a level's records go by: its file's name, without the folder.
std::string recordName(const std::string& levelPath);

// The name a level of a pack goes by in the records: the campaign's levels by their own name, as
// before there were packs (an older game's file keeps its meaning, and an older game keeps the
// lines of other packs as records of levels it does not have); another pack's "<pack>/<level>".
std::string packRecordName(const std::string& pack, const std::string& level);

// "m:ss.d" for a time in frames at the game's 30 frames a second.
std::wstring frameTime(int frames);
