#include "save/sauvegarde.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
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

bool holdsLineBreak(const std::string& name) {
    return name.find_first_of("\n\r") != std::string::npos;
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

void sauvegarde::sync() {
    std::string text;
    for (const saveRecord& record : records)
        text += record.name + '\n' + std::to_string(record.level) + '\n';

    const std::string temporary = path + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
        return;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    out.close();
    std::error_code ignored;
    if (out.fail()) {
        std::filesystem::remove(temporary, ignored);
        return;
    }
    // Replaces an existing file in one step on Linux and on Windows (MoveFileExW there).
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        std::filesystem::remove(temporary, ignored);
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
