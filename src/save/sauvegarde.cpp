#include "save/sauvegarde.h"

#include "save/safeFile.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace {

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool blank(const std::string& line) {
    return std::all_of(line.begin(), line.end(), isSpace);
}

// A level line: a decimal number that fits an int, with an optional sign and white space around
// it (a carriage return left by Windows line ends included), and nothing else.
bool levelLine(const std::string& line, int& level) {
    std::size_t i = 0;
    while (i < line.size() && isSpace(line[i]))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
        negative = line[i++] == '-';
    long long value = 0;
    const std::size_t first = i;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (i == first)
        return false;
    while (i < line.size() && isSpace(line[i]))
        ++i;
    if (i != line.size())
        return false;
    value = negative ? -value : value;
    if (value > INT_MAX)
        return false;
    level = static_cast<int>(value);
    return true;
}

std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t feed = bytes.find('\n', at);
        const std::size_t end = feed == std::string::npos ? bytes.size() : feed;
        lines.emplace_back(bytes, at, end - at);
        at = end + 1;
    }
    return lines;
}

// A line feed would split the name over two records; a carriage return reads back as it is.
bool holdsLineBreak(const std::string& name) {
    return name.find('\n') != std::string::npos;
}

template <typename Records> auto firstNamed(Records& records, const std::string& name) {
    return std::find_if(records.begin(), records.end(),
                        [&](const saveRecord& record) { return record.name == name; });
}

// A name as a message may show it: short, and without bytes that would steer a terminal.
std::string quotedName(const std::string& name) {
    constexpr std::size_t shown = 24;
    std::string text;
    for (std::size_t i = 0; i < name.size() && i < shown; ++i) {
        const unsigned char byte = static_cast<unsigned char>(name[i]);
        text += byte < 32 || byte == 127 ? '?' : name[i];
    }
    return "\"" + text + (name.size() > shown ? "...\"" : "\"");
}

std::string lineList(const std::vector<std::size_t>& lines) {
    std::string text = lines.size() == 1 ? "line " : "lines ";
    const std::size_t listed = std::min<std::size_t>(lines.size(), 5);
    for (std::size_t i = 0; i < listed; ++i)
        text += (i > 0 ? ", " : "") + std::to_string(lines[i]);
    if (lines.size() > listed)
        text += " and " + std::to_string(lines.size() - listed) + " more";
    return text;
}

} // namespace

std::vector<saveRecord> readRecords(const std::string& bytes, std::vector<std::size_t>& lost) {
    const std::vector<std::string> lines = splitLines(bytes);
    const std::size_t n = lines.size();
    std::vector<saveRecord> records;
    auto isLevel = [&](std::size_t i, int& level) { return i < n && levelLine(lines[i], level); };
    int level = 0;
    for (std::size_t i = 0; i < n;) {
        const std::string& name = lines[i];
        if (isLevel(i + 1, level)) {
            // A blank name is a name too: the game once let players make one.
            records.push_back({name, level});
            i += 2;
        } else if (blank(name)) {
            lost.push_back(i + 1);
            i += 1;
        } else if (i + 2 < n && blank(lines[i + 1]) && isLevel(i + 2, level)) {
            // A blank line slipped in between a name and its level.
            records.push_back({name, level});
            lost.push_back(i + 2);
            i += 3;
        } else if (i + 1 < n && !blank(lines[i + 1]) && isLevel(i + 2, level)) {
            // The level is missing: the next line is the next record's name.
            records.push_back({name, 0, true});
            i += 1;
        } else {
            // The next line, if any, is this name's damaged level.
            records.push_back({name, 0, true});
            if (i + 1 < n)
                lost.push_back(i + 2);
            i += 2;
        }
    }
    return records;
}

bool shownProfile(const sauvegarde& store, std::size_t index) {
    return index < profileLimit && store.records[index].name.size() <= nameLimit;
}

sauvegarde::sauvegarde(std::string path) : path(std::move(path)) {
    const safeFile::content file = safeFile::readRegular(this->path, saveFileLimit);
    if (file.result == safeFile::outcome::missing)
        return;
    if (!file.ok()) {
        readable = false;
        notices.push_back(safeFile::describe(this->path, file) +
                          ". It is left as it is, and nothing is saved in it.");
        std::cerr << notices.back() << std::endl;
        return;
    }
    std::vector<std::size_t> lost;
    records = readRecords(file.bytes, lost);
    const auto levelsLost = std::count_if(records.begin(), records.end(),
                                          [](const saveRecord& r) { return r.levelLost; });
    if (!lost.empty() || levelsLost > 0)
        damaged = file.bytes;
    if (!lost.empty())
        notices.push_back(this->path + ": " + lineList(lost) + " could not be read.");
    if (levelsLost > 0) {
        std::string names;
        int listed = 0;
        for (const saveRecord& record : records) {
            if (record.levelLost && listed++ < 3)
                names += (names.empty() ? "" : ", ") + quotedName(record.name);
        }
        if (levelsLost > 3)
            names += " and " + std::to_string(levelsLost - 3) + " more";
        notices.push_back(this->path + ": no number could be read for " + names + ".");
    }
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < records.size(); ++i)
        hidden += shownProfile(*this, i) ? 0 : 1;
    if (hidden > 0)
        notices.push_back(this->path + ": " + std::to_string(hidden) +
                          " profiles (past the first " + std::to_string(profileLimit) +
                          ", or with names longer than " + std::to_string(nameLimit) +
                          " letters) are kept in the file but not shown.");
    for (const std::string& notice : notices)
        std::cerr << notice << std::endl;
}

namespace {

namespace fs = std::filesystem;

// `opened` tells whether the file was created or truncated, even when writing then failed.
bool writeWhole(const fs::path& file, const std::string& text, bool& opened) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    opened = static_cast<bool>(out);
    if (!out)
        return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    out.close();
    return !out.fail();
}

// The file a write to `path` lands in: a symbolic link is followed (to a bounded depth, as the
// system does), so that replacing the file keeps the link and updates what it points to.
fs::path linkTarget(fs::path path) {
    std::error_code error;
    for (int depth = 0; depth < 40 && fs::is_symlink(path, error); ++depth) {
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

bool readOnly(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::exists(status))
        return false;
    const fs::perms writable =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & writable) == fs::perms::none;
}

// Temporary files left by a crash between their writing and the rename. Only plain files go: a
// link or a folder under that name is not ours, and removing a link would not touch its target
// anyway, but it is left for the player to see.
void removeLeftovers(const fs::path& folder, const std::string& base) {
    std::error_code error;
    for (int n = 0; n < 100; ++n) {
        const fs::path name = folder / (n == 0 ? base : base + "." + std::to_string(n));
        const fs::file_status status = fs::symlink_status(name, error);
        if (!fs::exists(status))
            return;
        if (fs::is_regular_file(status))
            fs::remove(name, error);
    }
}

} // namespace

void sauvegarde::sync() {
    if (!readable)
        return;
    std::string text;
    for (const saveRecord& record : records)
        text += record.name + '\n' + std::to_string(record.level) + '\n';

    const fs::path own(path);
    std::error_code error;
    if (!damaged.empty()) {
        fs::path kept;
        std::string why;
        // A fresh name if an earlier copy exists: that one may hold what this one lacks.
        if (!safeFile::writeNew(own.parent_path(), own.filename().string() + ".bak", damaged, kept,
                                why)) {
            notices.push_back(path + ": no copy of it could be kept (" + why +
                              "), so it is not saved.");
            std::cerr << notices.back() << std::endl;
            return;
        }
        safeFile::syncFolder(own.parent_path());
        damaged.clear();
        notices.push_back(path + ": the file as it was is kept in " + kept.generic_string() + ".");
        std::cerr << notices.back() << std::endl;
    }

    const fs::path target = linkTarget(own);
    // Read-only means the player wants it kept: a rename would replace it all the same.
    if (readOnly(target)) {
        std::cerr << path << ": read-only, not saved" << std::endl;
        return;
    }
    // The new content goes to a new file beside the target that then replaces it in one rename
    // (MoveFileExW on Windows): a crash or a power cut leaves the old file or the new one.
    const fs::path folder = target.parent_path();
    const std::string base = target.filename().string() + ".tmp";
    removeLeftovers(folder.empty() ? fs::path(".") : folder, base);
    fs::path temporary;
    std::string why;
    if (safeFile::writeNew(folder, base, text, temporary, why)) {
        const fs::file_status old = fs::status(target, error);
        // The player's own permissions on the save stay as they were.
        if (fs::exists(old))
            fs::permissions(temporary, old.permissions(), error);
        fs::rename(temporary, target, error);
        if (!error) {
            safeFile::syncFolder(folder);
            return;
        }
        fs::remove(temporary, error);
    }
    // No temporary file possible (a folder only the file itself may be written in, a disk too
    // full for a second copy): writing in place still keeps the progress.
    bool opened = false;
    if (!writeWhole(target, text, opened))
        std::cerr << path << ": cannot be written, progress not saved" << std::endl;
}

bool sauvegarde::existProfile(std::string name) const {
    return firstNamed(records, name) != records.end();
}

void sauvegarde::newProfile(std::string name) {
    if (holdsLineBreak(name))
        return;
    records.push_back({std::move(name), 0});
    sync();
}

void sauvegarde::deleteProfile(std::string name) {
    const auto found = firstNamed(records, name);
    if (found == records.end())
        return;
    records.erase(found);
    sync();
}

void sauvegarde::setLevel(std::string name, int level) {
    const auto found = firstNamed(records, name);
    if (found == records.end())
        return;
    found->level = level;
    found->levelLost = false;
    sync();
}

int sauvegarde::getLevel(std::string name) const {
    const auto found = firstNamed(records, name);
    return found == records.end() ? -1 : found->level;
}
