/*
 * Reads the campaign's chapter list and finds the chapter that holds a level. parseChapters looks
 * up each line's first level by bare name in the level list and keeps chapters only in strictly
 * rising order. loadChapters feeds it the file's bytes, and chapterOf relies on that order.
 */
#include "level/chapters.h"

#include "save/safeFile.h"

#include <sstream>

const char* const chaptersPath = "lvl/chapters";

namespace {

std::string bareName(const std::string& level) {
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole name is kept: "lvl/a"
    // and "a" both give "a".
    return level.substr(level.rfind('/') + 1);
}

} // namespace

std::vector<chapter> parseChapters(const std::string& text, const std::vector<std::string>& levels,
                                   const std::string& path, std::string& problem) {
    std::vector<chapter> chapters;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    const auto refuse = [&](const std::string& why) {
        // Messages pile up one per refused line, after whatever problem already held.
        problem += (problem.empty() ? "" : "\n") + path + " line " + std::to_string(number) + ": " +
                   why + ", so it is left out.";
    };
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string key, level, extra;
        if (!(words >> key) || key[0] == '#')
            continue;
        if (!(words >> level) || (words >> extra)) {
            refuse("a chapter needs its name's key and its first level, and nothing more");
            continue;
        }
        std::size_t index = 0;
        while (index < levels.size() && bareName(levels[index]) != level)
            ++index;
        if (index == levels.size())
            refuse("\"" + level + "\" is no level of the list");
        else if (!chapters.empty() && index <= chapters.back().first)
            refuse("\"" + level + "\" does not come after the chapter before");
        else
            chapters.push_back({key, index});
    }
    return chapters;
}

std::vector<chapter> loadChapters(const std::vector<std::string>& levels, std::string& problem) {
    const safeFile::content file = safeFile::readRegular(chaptersPath, chaptersLimit);
    if (file.result == safeFile::outcome::missing)
        return {};
    if (!file.ok()) {
        // Assigns rather than appends: a read failure replaces what problem held.
        problem = safeFile::describe(chaptersPath, file) + ": the halls show no chapters.";
        return {};
    }
    return parseChapters(file.bytes, levels, chaptersPath, problem);
}

const chapter* chapterOf(const std::vector<chapter>& chapters, std::size_t index) {
    // Chapters rise strictly by first level, so the last one starting at or before index holds it:
    // with firsts 0, 5 and 9, index 7 gives the chapter at 5.
    const chapter* holding = nullptr;
    for (const chapter& c : chapters)
        if (c.first <= index)
            holding = &c;
    return holding;
}
