#include "save/sauvegarde.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace {

// The longest leading decimal number of a level line, after white space and an optional sign.
// A line without one, or whose number does not fit an int, reads as 0: a damaged line must not
// send a profile to an absurd level.
int parseLevel(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || (line[i] >= '\t' && line[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
        negative = line[i++] == '-';
    long long value = 0;
    bool digits = false;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        digits = true;
        value = value * 10 + (line[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return 0;
    }
    if (!digits)
        return 0;
    value = negative ? -value : value;
    return value > INT_MAX ? 0 : static_cast<int>(value);
}

// A line feed would split the name over two records; a carriage return reads back as it is.
bool holdsLineBreak(const std::string& name) {
    return name.find('\n') != std::string::npos;
}

template <typename Records> auto firstNamed(Records& records, const std::string& name) {
    return std::find_if(records.begin(), records.end(),
                        [&](const saveRecord& record) { return record.name == name; });
}

} // namespace

sauvegarde::sauvegarde(std::string path) : path(std::move(path)) {
    // Binary, so that Windows neither adds nor removes carriage returns.
    std::ifstream in(this->path, std::ios::binary);
    std::string name;
    while (std::getline(in, name)) {
        std::string level;
        std::getline(in, level);
        records.push_back({name, parseLevel(level)});
    }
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

} // namespace

void sauvegarde::sync() {
    std::string text;
    for (const saveRecord& record : records)
        text += record.name + '\n' + std::to_string(record.level) + '\n';

    const fs::path target = linkTarget(path);
    // Read-only means the player wants it kept: a rename would replace it all the same.
    if (readOnly(target)) {
        std::cerr << path << ": read-only, not saved" << std::endl;
        return;
    }
    // The new content goes to a temporary file beside the target that then replaces it in one
    // rename (MoveFileExW on Windows), so a crash half way leaves the old file.
    fs::path temporary = target;
    temporary += ".tmp";
    bool opened = false;
    if (writeWhole(temporary, text, opened)) {
        std::error_code error;
        fs::rename(temporary, target, error);
        if (!error)
            return;
    }
    std::error_code ignored;
    if (opened)
        fs::remove(temporary, ignored);
    // No temporary file possible (a folder only the file itself may be written in, a disk too
    // full for a second copy): writing in place still keeps the progress.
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
    sync();
}

int sauvegarde::getLevel(std::string name) const {
    const auto found = firstNamed(records, name);
    return found == records.end() ? -1 : found->level;
}
