/*
 * Checks a pack folder and replays each level's recorded run. isPack accepts a folder that
 * contains a LevelList. checkPack hands readPack a callback that, given a level name, replays
 * runs/<name>.txt without a window if that file exists. When the replay does not complete, the
 * callback adds a problem on the run file. Filesystem errors go into an error_code, so a missing
 * path gives false instead of throwing.
 */
#include "common/check.h"

#include "common/levelPlay.h"
#include "common/run.h"

#include <filesystem>

bool isPack(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error) &&
           std::filesystem::exists(std::filesystem::path(path) / "LevelList", error);
}

std::vector<packProblem> checkPack(const std::string& folder) {
    const std::filesystem::path root(folder);
    const auto checkRun = [&](const std::string& name, std::vector<packProblem>& found) {
        const std::string level = (root / name).generic_string();
        const std::string runPath = (root / "runs" / (name + ".txt")).generic_string();
        std::error_code error;
        if (!std::filesystem::exists(runPath, error))
            return; // a run is optional
        std::string refused;
        const std::vector<input::scriptedFrame> run = run::read(runPath, refused);
        // A run file that failed to read is not replayed, so no second problem is added for it.
        if (!refused.empty())
            return; // the pack's reading said why
        std::string heroes;
        const playOutcome outcome = replayHeadless(level, run, heroes);
        if (!outcome.completed)
            found.push_back(
                {runPath,
                 {0, "the run does not reach the exit: " + outcomeLine(name, outcome, heroes)}});
    };
    // A folder given with a trailing slash, such as "packs/forest/", has an empty filename, so the
    // id is taken from the parent path: "forest".
    const std::string id =
        root.filename().empty() ? root.parent_path().filename().string() : root.filename().string();
    return readPack(folder, id, checkRun).problems;
}
