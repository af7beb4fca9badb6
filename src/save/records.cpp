/*
 * Keeps every profile's record of every level in memory and writes the whole set back after each
 * change. The constructor reads the file once, line by line. Lines that read cleanly go into
 * records, keyed by profile and then level, and the rest are kept word for word in keptLines.
 * write() puts the kept lines first, then one line per record, and replaces the file through a
 * temporary file and a rename.
 */
#include "save/records.h"

#include "level/packs.h"
#include "save/safeFile.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t recordsLimit = 16 * 1024 * 1024;
constexpr int framesPerSecond = 30;
// Counts past this are damage, not play.
constexpr long long largestCount = 1000000000;

// At most ten digits and never above largestCount, so the value from stoll always fits in an int;
// an empty field, a sign or a space fails.
bool readCount(const std::string& text, int& value) {
    if (text.empty() || text.size() > 10 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const long long v = std::stoll(text);
    if (v > largestCount)
        return false;
    value = static_cast<int>(v);
    return true;
}

// The level field: a space would split it and a line feed end the line, so these, the escape
// itself and the other control bytes are written as %XX. Names without them (every name of the
// campaign) are written as they are, as before packs.
std::string encodeField(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Space and every byte below it, '%' and DEL each become '%' plus two upper-case hex
        // digits, so a space is written as %20.
        if (byte <= ' ' || byte == '%' || byte == 0x7f) {
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// False on a broken escape.
bool decodeField(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // An escape needs two hex digits after the '%'; both upper and lower case are read.
        if (i + 2 >= text.size())
            return false;
        const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// The next space-separated field from `at`, which moves past it and its space.
std::string field(const std::string& line, std::size_t& at) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    std::string f = line.substr(at, end - at);
    at = end + 1;
    return f;
}

} // namespace

recordStore::recordStore(std::string file) : path(std::move(file)) {
    const safeFile::content content = safeFile::readRegular(path, recordsLimit);
    if (!content.ok()) {
        // A missing file leaves readable true, so the store starts empty and the first write
        // creates the file. Any other failure clears readable, and write() will then never touch
        // the file.
        readable = content.result == safeFile::outcome::missing;
        return;
    }
    std::istringstream in(content.bytes);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t at = 0;
        std::string level;
        levelRecord r;
        int completed = 0;
        // The level, the four counts and the completed flag must all read, a completed value above
        // 1 fails, and something must follow them: that rest of the line, spaces and all, is the
        // profile. A carriage return anywhere in the line also marks it as damaged.
        const bool good =
            decodeField(field(line, at), level) && !level.empty() &&
            readCount(field(line, at), r.bestFrames) && readCount(field(line, at), r.attempts) &&
            readCount(field(line, at), r.deaths) && readCount(field(line, at), completed) &&
            completed <= 1 && at < line.size() && line.find('\r') == std::string::npos;
        if (!good) {
            // Empty lines are dropped instead of kept.
            if (!line.empty())
                keptLines.push_back(line);
            continue;
        }
        r.completed = completed == 1;
        records[{line.substr(at), level}] = r;
    }
}

levelRecord recordStore::get(const std::string& profile, const std::string& level) const {
    const auto found = records.find({profile, level});
    return found == records.end() ? levelRecord() : found->second;
}

void recordStore::noteAttempt(const std::string& profile, const std::string& level, attemptEnd end,
                              int frames) {
    levelRecord& r = records[{profile, level}];
    // Summed in long long and held at largestCount, so the count stays within what readCount
    // accepts on the next load.
    r.attempts = std::min<long long>(r.attempts + 1LL, largestCount);
    if (end == attemptEnd::died)
        r.deaths = std::min<long long>(r.deaths + 1LL, largestCount);
    if (end == attemptEnd::completed && frames > 0) {
        // The first completion sets the best time, and later ones keep the smaller; a frame count
        // of 0 or less is never taken as a time.
        r.bestFrames = r.completed ? std::min(r.bestFrames, frames) : frames;
        r.completed = true;
    }
    write();
}

void recordStore::removeProfile(const std::string& profile) {
    for (auto it = records.begin(); it != records.end();)
        it = it->first.first == profile ? records.erase(it) : std::next(it);
    write();
}

bool recordStore::write() const {
    if (!readable)
        return false;
    std::string text;
    for (const std::string& line : keptLines)
        text += line + '\n';
    // Records come out in map order, by profile and then level; the profile goes last because it
    // may hold spaces.
    for (const auto& [key, r] : records)
        text += encodeField(key.second) + ' ' + std::to_string(r.bestFrames) + ' ' +
                std::to_string(r.attempts) + ' ' + std::to_string(r.deaths) + ' ' +
                (r.completed ? "1 " : "0 ") + key.first + '\n';
    const fs::path target(path);
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    fs::path temporary;
    std::string why;
    if (!safeFile::writeNew(folder, target.filename().string() + ".tmp", text, temporary, why))
        return false;
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    safeFile::syncFolder(folder);
    return true;
}

std::string recordName(const std::string& levelPath) {
    // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path is kept;
    // "levels/a.lvl" gives "a.lvl".
    return levelPath.substr(levelPath.rfind('/') + 1);
}

std::string packRecordName(const std::string& pack, const std::string& level) {
    return pack == mainPackId ? level : pack + "/" + level;
}

std::wstring frameTime(int frames) {
    // Truncates rather than rounds: 1234 frames give 411 tenths and 41 seconds, shown as "0:41.1".
    // Seconds under ten get a leading zero.
    const int tenths = frames * 10 / framesPerSecond;
    const int seconds = tenths / 10;
    std::wstring s = std::to_wstring(seconds / 60) + L":";
    if (seconds % 60 < 10)
        s += L"0";
    return s + std::to_wstring(seconds % 60) + L"." + std::to_wstring(tenths % 10);
}
