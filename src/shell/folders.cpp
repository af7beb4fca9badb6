/*
 * Decides where the game reads its data and keeps saves and player levels. chooseFolders prefers
 * the program's own folder when it holds the game, then an installed data folder with saves under
 * the user's data home, then the working directory. prepareSaveFolder creates the save folder, and
 * useFolders moves into the data folder and records the folders that saveFile and
 * playerLevelsFolder build paths from.
 */
#include "shell/folders.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const gameName = "lumenhall";
const char* const saveFolderName = "sav";
const char* const levelsFolderName = "levels";
const char* const initialLanguage = "language";

// A folder holds the game when lvl/LevelList is a regular file in it; an error counts as no.
bool holdsGame(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "lvl" / "LevelList", ec);
}

// Empty until useFolders(): saves then stay relative to the working directory, as in a game folder.
fs::path chosenSaves;
fs::path chosenLevels;

} // namespace

gameFolders chooseFolders(const fs::path& programDir, const fs::path& installedData,
                          const char* xdgDataHome, const std::string& home,
                          const fs::path& workingDir) {
    gameFolders f;
    if (!programDir.empty() && holdsGame(programDir)) {
        f.data = programDir;
        f.saves = programDir / saveFolderName;
        f.levels = programDir / levelsFolderName;
        return f;
    }
    // installedData is taken relative to programDir, so /usr/bin with ../share/lumenhall
    // normalises to /usr/share/lumenhall.
    const fs::path installed = (programDir / installedData).lexically_normal();
    if (programDir.empty() || installedData.empty() || !holdsGame(installed)) {
        f.data = workingDir;
        f.saves = workingDir / saveFolderName;
        f.levels = workingDir / levelsFolderName;
        return f;
    }
    f.data = installed;
    f.installed = true;
    fs::path dataHome;
    // A relative value is ignored, as the XDG base directory specification asks.
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute())
        dataHome = xdgDataHome;
    else if (!home.empty())
        dataHome = fs::path(home) / ".local" / "share";
    else
        dataHome = workingDir; // no home at all: keep the saves where the player started us
    f.saves = dataHome / gameName / saveFolderName;
    f.levels = dataHome / gameName / levelsFolderName;
    return f;
}

bool prepareSaveFolder(const gameFolders& folders) {
    std::error_code ec;
    // The error is ignored: the directory check below decides, and it passes for a folder that
    // already existed.
    fs::create_directories(folders.saves, ec);
    if (!fs::is_directory(folders.saves, ec))
        return false;
    if (folders.installed) {
        const fs::path language = folders.saves / initialLanguage;
        const fs::path initial = folders.data / saveFolderName / initialLanguage;
        // The language file is copied only when the player has none, so an earlier choice is never
        // overwritten; a failed copy is ignored.
        if (!fs::exists(language, ec) && fs::is_regular_file(initial, ec))
            fs::copy_file(initial, language, ec);
    }
    return true;
}

bool useFolders(const gameFolders& folders) {
    std::error_code ec;
    // On failure nothing is recorded, and paths stay relative to the old working directory.
    fs::current_path(folders.data, ec);
    if (ec)
        return false;
    chosenSaves = folders.saves;
    chosenLevels = folders.levels;
    return true;
}

std::string saveFile(const std::string& name) {
    if (chosenSaves.empty())
        return std::string(saveFolderName) + "/" + name;
    return (chosenSaves / name).generic_string();
}

std::string playerLevelsFolder() {
    if (chosenLevels.empty())
        return std::string(levelsFolderName) + "/";
    std::string folder = chosenLevels.generic_string();
    // Never empty here, since chosenLevels was checked. The slash lets callers append a file name
    // directly.
    if (folder.back() != '/')
        folder += '/';
    return folder;
}
