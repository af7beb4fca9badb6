#include "level/packs.h"

#include "level/parsing.h"
#include "level/runFile.h"
#include "save/safeFile.h"
#include "shell/folders.h"
#include "text/textHelpers.h"
#include "text/translation.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

const char* const mainPackId = "main";
const char* const mainPackFolder = "lvl/";
const char* const mainRunsFolder = "runs/";
const char* const myLevelsPackId = "my-levels";
const char* const chaptersPath = "lvl/chapters";

namespace {

const char* const listName = "LevelList";
const char* const packFileName = "pack";
constexpr std::uintmax_t packFileLimit = 64 * 1024;
constexpr std::uintmax_t chaptersFileLimit = 64 * 1024;
// Longer values are damage, not a title: nothing on the level screen could show them.
constexpr std::size_t longestValue = 200;
// Indexed by language number, so titles[i] and myLevelsTitles[i] go with the key at the same
// index.
const char* const titleKeys[packLanguages] = {"title_fr", "title_en", "title_de"};
// Read in this order when a pack has no title in the player's language.
constexpr int standInLanguages[] = {1, 0, 2};

// The pack file "My levels" is made with, in the order of titleKeys.
const char* const myLevelsName = "My levels";
const char* const myLevelsTitles[packLanguages] = {"Mes niveaux", "My levels", "Meine Level"};

// Appends '/' unless the folder already ends in '/' or '\\', so "lvl" and "lvl/" both give "lvl/",
// and a path ending in a backslash keeps it.
std::string withSlash(std::string folder) {
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\'))
        folder += '/';
    return folder;
}

// Tab and every other byte below 0x20 count as control bytes, as does DEL; bytes from 0x80 up
// pass, so multi-byte UTF-8 is left for decodeUtf8 to judge.
bool hasControlBytes(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// The lines of `bytes`, a carriage return of CR LF ends dropped.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    // A final newline opens no extra line: "a\nb\n" gives {"a", "b"}, "a\n\nb" keeps its empty
    // middle line, and empty bytes give no lines.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t feed = bytes.find('\n', at);
        const std::size_t end = feed == std::string::npos ? bytes.size() : feed;
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

// Unknown keys are passed over in silence: a newer game may write more of them.
void readPackFile(levelPack& pack) {
    const std::string path = pack.folder + packFileName;
    const safeFile::content file = safeFile::readRegular(path, packFileLimit);
    if (file.result == safeFile::outcome::missing)
        return; // the folder's name stands for the title
    // Any other failed read makes one whole-file problem. Its message keeps the description only
    // from path.size() + 2 characters on, since the problem's file already names the path.
    if (!file.ok()) {
        pack.problems.push_back(
            {path, {0, safeFile::describe(path, file).substr(path.size() + 2)}});
        return;
    }
    const std::vector<std::string> lines = linesOf(file.bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Blank and comment lines are counted too, so a message points at the line as an editor
        // shows it.
        const int number = static_cast<int>(i + 1);
        if (line.empty() || line[0] == '#')
            continue;
        // The key is everything up to the first space and the value all after it; a line with no
        // space is a key with an empty value, and so it is reported.
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        const auto damaged = [&](const std::string& why) {
            pack.problems.push_back({path, {number, why + "; the game skips this line"}});
        };
        // Values are checked before the key is looked at, so a damaged value under an unknown key
        // is still reported, and a later good line with the same key overwrites an earlier one.
        // The decoded text is kept only for titles; name and author keep their UTF-8 bytes.
        std::wstring text;
        if (value.find_first_not_of(' ') == std::string::npos)
            damaged("\"" + key + "\" has no value");
        else if (value.size() > longestValue)
            damaged("longer than " + std::to_string(longestValue) + " bytes");
        else if (hasControlBytes(value) || !decodeUtf8(value, text))
            damaged("not UTF-8 text");
        else if (key == "name")
            pack.name = value;
        else if (key == "author")
            pack.author = value;
        else
            for (int language = 0; language < packLanguages; ++language)
                if (key == titleKeys[language])
                    pack.titles[language] = text;
    }
}

// Whether the check found the level unplayable: unread, or wrong as a whole.
bool unplayable(const std::vector<levelProblem>& problems) {
    // Problems carrying a line number leave the level playable.
    return std::any_of(problems.begin(), problems.end(),
                       [](const levelProblem& p) { return p.line == 0; });
}

} // namespace

// Falls back in a fixed chain: the asked language if it is in range and set, then the English,
// French and German titles, then the name if it decodes as UTF-8, then the folder id. Asked for
// language 2 with only title_fr set, it returns the French title.
std::wstring levelPack::title(int language) const {
    if (language >= 0 && language < packLanguages && !titles[language].empty())
        return titles[language];
    for (const int other : standInLanguages)
        if (!titles[other].empty())
            return titles[other];
    std::wstring text;
    if (!name.empty() && decodeUtf8(name, text))
        return text;
    decodeUtf8(id, text); // a folder name in another encoding shows up to its first odd byte
    return text;
}

// runsFolder already ends in a slash, so level "a" of a player pack gives "<folder>runs/a.txt".
std::string levelPack::runPath(const std::string& level) const {
    return runsFolder + level + ".txt";
}

std::string packLevelNameProblem(const std::string& name) {
    if (name.empty())
        return "an empty level name";
    // ':' too: on Windows "C:x" names a file elsewhere on drive C.
    if (name.find_first_of("/\\:") != std::string::npos || name == "." || name == "..")
        return "\"" + name + "\" is no level of this folder";
    return "";
}

namespace {

// A run file that cannot be read: "Show me" would have nothing to play. Gives the run's frames,
// 0 without a readable run.
std::size_t checkRunFile(const std::string& runPath, std::vector<packProblem>& problems) {
    std::error_code error;
    // An existence test that fails with an error counts as no run, and nothing is reported.
    if (!fs::exists(runPath, error))
        return 0; // a run is optional
    std::string refused;
    const std::size_t frames = run::read(runPath, refused).size();
    if (refused.empty())
        return frames;
    // The reader says "path:line: reason"; the line goes where a level's would.
    levelProblem p{0, refused};
    if (refused.rfind(runPath + ":", 0) == 0) {
        std::istringstream rest(refused.substr(runPath.size() + 1));
        std::string reason;
        if (rest >> p.line && std::getline(rest, reason) && reason.rfind(": ", 0) == 0)
            p.message = reason.substr(2);
        else
            p = {0, refused.substr(runPath.size() + 1)};
    }
    problems.push_back({runPath, p});
    // A refused run gives 0, so the level gets no par frames.
    return 0;
}

levelPack
readPackIn(const std::string& folder, const std::string& runsFolder, const std::string& id,
           const std::function<void(const std::string&, std::vector<packProblem>&)>& afterLevel) {
    levelPack pack;
    pack.id = id;
    pack.folder = withSlash(folder);
    // The campaign passes its own runs folder; other packs keep their runs in a runs/ subfolder.
    pack.runsFolder = runsFolder.empty() ? pack.folder + "runs/" : runsFolder;
    readPackFile(pack);
    // Someone else's "My levels", sent as it was made: the folder's name tells it from the
    // player's own.
    if (id != myLevelsPackId && pack.name == myLevelsName) {
        pack.name.clear();
        for (std::wstring& title : pack.titles)
            title.clear();
    }
    const std::string listPath = pack.folder + listName;
    const safeFile::content list = safeFile::readRegular(listPath, levelListLimit);
    // Without a readable LevelList, the pack comes back with no levels and one whole-file problem,
    // and afterLevel is never called.
    if (!list.ok()) {
        pack.problems.push_back({listPath, {0, list.reason}});
        return pack;
    }
    const std::vector<std::string> names = linesOf(list.bytes);
    // i counts every line, blank ones included, so problems point at the list's real line numbers.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (name.empty())
            continue;
        // A refused name is never opened: no level check, no run read and no afterLevel call.
        if (const std::string refused = packLevelNameProblem(name); !refused.empty()) {
            pack.problems.push_back({listPath, {static_cast<int>(i + 1), refused}});
            continue;
        }
        const std::string path = pack.levelPath(name);
        const std::vector<levelProblem> found = checkLevelFile(path);
        for (const levelProblem& p : found)
            pack.problems.push_back({path, p});
        // Problems are kept whether or not the level is added.
        if (!unplayable(found))
            pack.levels.push_back(name);
        if (const std::size_t frames = checkRunFile(pack.runPath(name), pack.problems))
            pack.parFrames[name] = frames;
        // Runs after the level's own problems and its run's problem are appended, so a tool's
        // checks follow them for the same level.
        if (afterLevel)
            afterLevel(name, pack.problems);
    }
    return pack;
}

} // namespace

levelPack
readPack(const std::string& folder, const std::string& id,
         const std::function<void(const std::string&, std::vector<packProblem>&)>& afterLevel) {
    // An empty runs folder makes readPackIn use "<folder>runs/".
    return readPackIn(folder, "", id, afterLevel);
}

// With levels {a, b, c, d, e} and lines "k1 c" then "k2 e", the result is {"", 0, 2}, {k1, 2, 2},
// {k2, 4, 1}; a further "k3 b" is skipped because b lies before e. An unreadable file reads as no
// lines.
std::vector<packChapter> readChapters(const std::string& path,
                                      const std::vector<std::string>& levels) {
    std::vector<packChapter> chapters;
    const safeFile::content file = safeFile::readRegular(path, chaptersFileLimit);
    for (const std::string& line : file.ok() ? linesOf(file.bytes) : std::vector<std::string>()) {
        const std::vector<std::string> words = splitString(line);
        // Only lines of exactly two words count; a first word starting with '#' marks a comment,
        // and a line holding a control byte is passed over.
        if (words.size() != 2 || words[0][0] == '#' || hasControlBytes(line))
            continue;
        const auto at = std::find(levels.begin(), levels.end(), words[1]);
        if (at == levels.end())
            continue;
        const auto first = static_cast<std::size_t>(at - levels.begin());
        if (!chapters.empty() && first <= chapters.back().first)
            continue;
        // The nameless chapter is added only before the first named one, and only when that one
        // starts after index 0.
        if (chapters.empty() && first > 0)
            chapters.push_back({L"", 0, 0});
        chapters.push_back({StringToWString(words[0]), first, 0});
    }
    if (chapters.empty())
        chapters.push_back({L"", 0, 0});
    // Each count runs up to the next chapter's first level, and the last one to the list's end;
    // starts rise strictly, so no count wraps.
    for (std::size_t i = 0; i < chapters.size(); ++i)
        chapters[i].count =
            (i + 1 < chapters.size() ? chapters[i + 1].first : levels.size()) - chapters[i].first;
    return chapters;
}

std::vector<levelPack> listPacks(const std::string& playerFolder) {
    std::vector<levelPack> packs;
    // The campaign is read like any pack, so its problems and par frames are kept; only its levels
    // are replaced.
    packs.push_back(readPackIn(mainPackFolder, mainRunsFolder, mainPackId, {}));
    // Used only before more packs are pushed, because a push can move the vector's elements.
    levelPack& campaign = packs.back();
    // The campaign is played by its whole list, as the profiles' progress counts it: a level
    // that cannot be opened says so when it comes up, as it always did.
    campaign.levels.clear();
    // levelListLoader prepends "lvl/" to each name, and it is cut off again, so "lvl/intro"
    // becomes "intro"; an unreadable list leaves the campaign with no levels.
    for (const std::string& path : levelListLoader())
        campaign.levels.push_back(path.substr(std::string(mainPackFolder).size()));
    std::vector<std::string> ids;
    std::error_code error;
    // A folder that cannot be opened, or an error partway through, ends the walk with the ids
    // gathered so far and adds no problem.
    for (fs::directory_iterator it(playerFolder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kind;
        // u8string: a name the Windows code page cannot hold must not throw.
        const std::string id = it->path().filename().u8string();
        // An entry whose type cannot be read counts as no directory.
        if (!id.empty() && id[0] != '.' && it->is_directory(kind))
            ids.push_back(id);
    }
    // Sorted by the bytes of the UTF-8 names, whatever order the system lists them in.
    std::sort(ids.begin(), ids.end());
    const std::string root = withSlash(playerFolder);
    for (const std::string& id : ids) {
        // Such a folder is listed but not read: it has no levels and one whole-folder problem.
        if (id == mainPackId) {
            // Its records would mix with the campaign's.
            levelPack taken;
            taken.id = id;
            taken.folder = root + id + "/";
            taken.problems.push_back(
                {taken.folder, {0, "\"main\" is the campaign's name: give the folder another"}});
            packs.push_back(taken);
            continue;
        }
        packs.push_back(readPack(root + id, id));
    }
    return packs;
}

std::vector<levelPack> listPacks() {
    return listPacks(playerLevelsFolder());
}

// Existing files are never overwritten, so a pack file or list the player has changed stays as it
// is. The folder path is returned whether or not creating it or writing to it succeeded.
std::string myLevelsFolder(const std::string& playerFolder) {
    const std::string folder = withSlash(playerFolder) + myLevelsPackId + "/";
    std::error_code error;
    fs::create_directories(folder, error);
    std::string why;
    if (!fs::exists(folder + packFileName, error)) {
        // Written in titleKeys order, under the very name that readPackIn clears in any folder but
        // this one.
        std::string text = std::string("name ") + myLevelsName + "\n";
        for (int language = 0; language < packLanguages; ++language)
            text += std::string(titleKeys[language]) + " " + myLevelsTitles[language] + "\n";
        safeFile::replace(folder + packFileName, text, why);
    }
    if (!fs::exists(folder + listName, error))
        safeFile::replace(folder + listName, "", why);
    return folder;
}

std::string myLevelsFolder() {
    return myLevelsFolder(playerLevelsFolder());
}

bool addToLevelList(const std::string& folder, const std::string& level, std::string& why) {
    why = packLevelNameProblem(level);
    if (!why.empty())
        return false;
    const std::string path = withSlash(folder) + listName;
    const safeFile::content list = safeFile::readRegular(path, levelListLimit);
    // A missing list is let through and then written afresh; any other failed read stops here,
    // with the description in why.
    if (!list.ok() && list.result != safeFile::outcome::missing) {
        why = safeFile::describe(path, list);
        return false;
    }
    const std::vector<std::string> names = linesOf(list.bytes);
    // A level that is already listed counts as success and nothing is written, so adding it twice
    // leaves one line.
    if (std::find(names.begin(), names.end(), level) != names.end())
        return true;
    std::string text = list.bytes;
    // A last line without a newline gets one first: "a\nb" plus level c becomes "a\nb\nc\n".
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    text += level + '\n';
    // The reason from replace is prefixed with the list's path.
    if (!safeFile::replace(path, text, why)) {
        why = path + ": " + why;
        return false;
    }
    return true;
}
