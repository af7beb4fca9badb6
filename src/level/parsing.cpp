#include "level/parsing.h"

#include "save/safeFile.h"

#include <algorithm>
#include <cctype>

const char* const levelListPath = "lvl/LevelList";

std::vector<std::string> levelListLoader() {
    std::string problem;
    return levelListLoader(problem);
}

std::vector<std::string> levelListLoader(std::string& problem) {
    std::vector<std::string> paths;
    const safeFile::content file = safeFile::readRegular(levelListPath, levelListLimit);
    if (!file.ok()) {
        problem = safeFile::describe(levelListPath, file) + ": there is no level to play.";
        return paths;
    }
    // A carriage return left by CR LF line ends is dropped: a list saved by a Windows editor
    // names the same levels on both programs.
    std::size_t at = 0;
    while (at < file.bytes.size()) {
        const std::size_t feed = file.bytes.find('\n', at);
        const std::size_t end = feed == std::string::npos ? file.bytes.size() : feed;
        std::string name = file.bytes.substr(at, end - at);
        if (!name.empty() && name.back() == '\r')
            name.pop_back();
        paths.push_back("lvl/" + name);
        at = end + 1;
    }
    return paths;
}

std::string listedLevelProblem(const std::string& path) {
    const std::string name = path.rfind("lvl/", 0) == 0 ? path.substr(4) : path;
    bool outside = name.empty() || name[0] == '/' || name[0] == '\\' ||
                   (name.size() > 1 && name[1] == ':') || path.rfind("lvl/", 0) != 0;
    // No step up out of the folder, whichever separator the system takes.
    for (std::size_t at = 0; !outside && at <= name.size();) {
        const std::size_t end = std::min(name.find_first_of("/\\", at), name.size());
        outside = name.compare(at, end - at, "..") == 0 && end - at == 2;
        at = end + 1;
    }
    if (!outside)
        return "";
    return std::string(levelListPath) + " names \"" + name + "\", which is no file inside lvl/.";
}
