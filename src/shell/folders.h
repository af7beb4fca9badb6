#pragma once

#include <filesystem>
#include <string>

// Where the game reads its data and where it keeps the player's saves.
struct gameFolders {
    std::filesystem::path data;   // holds lvl/, img/, snd/, lang/; the working directory in play
    std::filesystem::path saves;  // the save files
    std::filesystem::path levels; // the player's level packs, one folder each
    bool installed = false;       // the saves live apart from the data, in the player's home
};

// Chooses the folders from where the program lies:
// - a game folder (the program beside lvl/LevelList): data and saves there, as the build makes it;
// - an install (lvl/LevelList in `installedData`, relative to the program's folder): data there,
//   saves in `xdgDataHome`/lumenhall/sav, or `home`/.local/share/lumenhall/sav when XDG_DATA_HOME
//   is unset, empty or relative (the XDG rules ignore a relative one);
// The player's level packs lie beside the saves: levels/ in a game folder, lumenhall/levels in the
// data home of an install.
// - neither: the working directory, taken as a game folder.
// `xdgDataHome` may be null; `home` may be empty when the system knows no home for the user.
gameFolders chooseFolders(const std::filesystem::path& programDir,
                          const std::filesystem::path& installedData, const char* xdgDataHome,
                          const std::string& home, const std::filesystem::path& workingDir);

// Creates the save folder if needed and, on first start of an install, puts the initial language
// file there. Never overwrites a save. False when the folder cannot be made.
bool prepareSaveFolder(const gameFolders& folders);

// Makes `folders` the game's: the data folder becomes the working directory and saveFile() points
// into the save folder. False when the data folder cannot be entered.
bool useFolders(const gameFolders& folders);

// The folder of the player's level packs, with its trailing slash: "levels/" until useFolders()
// chose otherwise.
std::string playerLevelsFolder();

// Path of a save file ("gameSav", "language"): "sav/<name>" until useFolders() chose otherwise.
std::string saveFile(const std::string& name);
