#pragma once

#include "level/levelCheck.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

// One problem of a level pack, with the file of the pack it is about.
struct packProblem {
    std::string file; // a path inside the pack folder
    levelProblem problem;
};

// The languages a pack names its title in, by language number (0 French, 1 English, 2 German).
constexpr int packLanguages = 3;

// A folder of levels: `LevelList` (the order of play, one level file of the folder per line),
// the level files, `runs/<level>.txt` (recorded solutions, optional) and `pack`, lines of
// "key value": name, author, title_fr, title_en, title_de.
struct levelPack {
    std::string id;           // the folder's name; "main" for the campaign
    std::string folder;       // with its trailing slash
    std::string runsFolder;   // the recorded runs, with its trailing slash
    std::string name, author; // UTF-8, as the pack file gives them
    std::wstring titles[packLanguages];
    std::vector<std::string> levels;   // the names of the levels that can be played, in order
    std::vector<packProblem> problems; // what is wrong, in the order of the files
    // The frames of each level's recorded run, the time an expert reaches; levels without a
    // readable run are missing.
    std::map<std::string, std::size_t> parFrames;

    // The title in `language`; else in English, French or German; else the name; else the id.
    std::wstring title(int language) const;
    std::string levelPath(const std::string& level) const { return folder + level; }
    std::string runPath(const std::string& level) const;
};

// The campaign's pack id, folder and runs folder (relative to the data folder: the runs ship
// beside the levels, not inside them).
extern const char* const mainPackId;
extern const char* const mainPackFolder;
extern const char* const mainRunsFolder;
// The player's own pack, which the editor writes into.
extern const char* const myLevelsPackId;

// Why `name` may not be a level of a pack ("" when it may): a level is a file of the pack's own
// folder, so a name that is empty, names a folder above or beside it, or holds a separator is
// refused.
std::string packLevelNameProblem(const std::string& name);

// Reads the pack in `folder` under `id`. Each level of the list is checked as `levelcheck` does,
// and its recorded run read when there is one (replaying it is left to `levelcheck`);
// a level that cannot be read or that the check finds wrong as a whole (no exit, no view) is left
// out of `levels`, its messages kept. A level with faults on some of its lines stays playable,
// its messages kept too. `afterLevel` is called for each level name the list may hold, after its
// own messages, so a tool adds its own checks in the same order. Never throws.
levelPack readPack(const std::string& folder, const std::string& id,
                   const std::function<void(const std::string& level,
                                            std::vector<packProblem>& problems)>& afterLevel = {});

// The campaign first, then every pack folder of `playerFolder` by name. A folder there without a
// LevelList is listed with that message; folders whose names start with a dot are not packs.
std::vector<levelPack> listPacks(const std::string& playerFolder);
// The same over the player's levels folder.
std::vector<levelPack> listPacks();

// A chapter of the campaign: a run of levels of the list under one name.
struct packChapter {
    std::wstring key;      // the language key of its name; empty for levels before any chapter
    std::size_t first = 0; // the index of its first level in the list
    std::size_t count = 0;
};

// The campaign's chapters file, next to its LevelList.
extern const char* const chaptersPath;

// The chapters of `levels` from a chapters file: lines of "<language key> <first level>", '#'
// comments. A line that names no level of the list, or a level at or before the previous
// chapter's first, is skipped; levels before the first chapter make a chapter without a name.
// Without the file (or any good line), every level is in one chapter without a name.
std::vector<packChapter> readChapters(const std::string& path,
                                      const std::vector<std::string>& levels);

// The player's pack "My levels" in the player's levels folder, made with its pack file and an
// empty LevelList when missing. Returns the folder with its trailing slash.
std::string myLevelsFolder();
std::string myLevelsFolder(const std::string& playerFolder);

// Adds `level` at the end of the LevelList in `folder` (with or without its trailing slash),
// unless the list already names it; the list is replaced in one rename. False with `why` when the
// name may not be a level of a pack or the list cannot be read or written.
bool addToLevelList(const std::string& folder, const std::string& level, std::string& why);
