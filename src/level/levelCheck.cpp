/*
 * Checks a level file for mistakes the game would pass over quietly. Each line goes through the
 * game's own record loader into a level object. The checker notes walls, the exit, the view and
 * any level-ending sequence as it goes. Only once every line is read does finish() test each kept
 * record, since view bounds, walls, launchers and detectors may come after the records that use
 * them. Problems carry their line, 0 for the file as a whole, and come back sorted by line.
 */
#include "level/levelCheck.h"

#include "level/level.h"
#include "level/loader.h"
#include "level/parsing.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Scripted sequences of these types end the level themselves, so their levels need no exit.
constexpr int winningSequences[] = {0, 4, 5};
// Size of the pieces the loader builds at a point.
constexpr float heroSide = 30;
constexpr float blockSide = 32;
// Arrows are followed from this far right and down of a launcher's corner, the middle of its
// 32-pixel box.
constexpr float launcherCentre = 16;
// The arrow's path is followed this many pixels at a time.
constexpr float arrowProbeStep = 2;
// Every exit is marked as in the first level: the glow (decoration 11, 192 pixels square) about
// its middle and the lamp (decoration 0) hanging over it. A sign this far off still reads as the
// exit's; further, the player sees an unmarked door.
constexpr int glowDecor = 11;
constexpr int lampDecor = 0;
// A glow placed at (x, y) has its middle at (x + 96, y + 96).
constexpr float glowHalf = 96;
constexpr float glowOffCentre = 32;
constexpr float lampBeside = 48;
constexpr float lampAbove = 128;

// A whole number or a decimal fraction, nothing after it: the loader reads only the leading
// number of a token and would quietly drop the rest.
bool isNumber(const std::string& token) {
    // noskipws refuses a leading blank, and peek at EOF demands the whole token was read: "12" and
    // "3.5" pass, while "12px", "" and " 7" fail.
    std::istringstream stream(token);
    double value = 0;
    return static_cast<bool>(stream >> std::noskipws >> value) && stream.peek() == EOF;
}

struct record {
    int line;
    std::vector<std::string> words;

    const std::string& key() const { return words[0]; }
    // Field 0 is the first word after the key; words must hold at least field + 2 entries.
    float number(std::size_t field) const {
        float value = 0;
        from_string(value, words[field + 1], std::dec);
        return value;
    }
    // The area of `width` x `height` pixels whose top-left corner are the first two fields, with
    // the walls' inclusive bounds.
    rectangle box(float width, float height) const {
        const float x = number(0), y = number(1);
        // Inclusive bounds: width 32 at x 100 gives x1 100 and x2 131. The constructor takes left,
        // right, bottom, top.
        return rectangle(x, x + width - 1, y + height - 1, y);
    }
    rectangle sizedBox() const { return box(number(2), number(3)); }
};

// Every solid wall with the line that made it.
struct wall {
    rectangle rect;
    int line;
};

class checker {
  public:
    explicit checker(std::vector<levelProblem>& out) : problems(out) {}

    void readLine(int line, const std::string& text);
    void finish();

  private:
    void report(int line, std::string message) { problems.push_back({line, std::move(message)}); }
    // The wall overlapping `r`, other than one exactly equal to `except`.
    const wall* wallAt(const rectangle& r, const rectangle* except = nullptr) const;
    void checkInsideView(const record& r, const rectangle& area, const char* what);
    void checkFree(const record& r, const rectangle& area, const char* what);
    void checkIndex(const record& r, std::size_t field, std::size_t count, const char* what);
    void checkLineOfFire(const record& r);
    void checkRecord(const record& r);
    void checkExitSign(const record& exit);

    std::vector<levelProblem>& problems;
    level whole; // everything read so far, built by the game's own table
    std::vector<record> records;
    std::vector<wall> walls;
    int exitLine = 0;
    int viewLine = 0;
    bool winsBySequence = false;
};

void checker::readLine(int line, const std::string& text) {
    const std::vector<std::string> words = splitString(text);
    // Comments are the author's; the game passes over them as it does every unknown key.
    if (words.empty() || words[0][0] == '#')
        return;
    // The sizes before loading tell which blocks and invisible blocks this record added; both
    // kinds are walls for every later check.
    const std::size_t blocksBefore = whole.blocks.size();
    const std::size_t ghostsBefore = whole.invisibleBlocks.size();
    const std::string skipped = loadRecord(whole, words);
    // A record the game would skip is reported with the loader's own reason and kept out of every
    // later check.
    if (!skipped.empty()) {
        report(line, skipped);
        return;
    }
    const std::string& key = words[0];
    // Words past the fields the game reads are not checked; every word of a pic record counts.
    const std::size_t used = key == "pic" ? words.size() - 1 : recordFieldCount(key);
    for (std::size_t field = 1; field <= used; ++field) {
        if (!isNumber(words[field])) {
            report(line, "field " + std::to_string(field) + " of \"" + key + "\" (\"" +
                             words[field] + "\") is not a number");
        }
    }
    for (std::size_t i = blocksBefore; i < whole.blocks.size(); ++i)
        walls.push_back({whole.blocks[i].rect, line});
    for (std::size_t i = ghostsBefore; i < whole.invisibleBlocks.size(); ++i)
        walls.push_back({whole.invisibleBlocks[i].rect, line});
    if (key == "e") {
        if (exitLine)
            report(line, "a second exit (\"e\"); the game keeps only the last one, line " +
                             std::to_string(exitLine) + "'s is lost");
        exitLine = line;
    } else if (key == "v") {
        if (viewLine)
            report(line, "a second view (\"v\"); the game keeps only the last one");
        viewLine = line;
    } else if (key == "special") {
        // The type is the special's first field; any winning type waives the missing-exit report.
        const int type = static_cast<int>(record{line, words}.number(0));
        if (std::find(std::begin(winningSequences), std::end(winningSequences), type) !=
            std::end(winningSequences))
            winsBySequence = true;
    }
    records.push_back({line, words});
}

const wall* checker::wallAt(const rectangle& r, const rectangle* except) const {
    for (const wall& w : walls) {
        if (except && w.rect == *except)
            continue;
        if (isCollision(w.rect, r))
            return &w;
    }
    return nullptr;
}

void checker::checkInsideView(const record& r, const rectangle& area, const char* what) {
    // With no view there is nothing to compare; finish() reports that once. The bounds are the
    // last "v" record's, because the whole file was loaded before any check ran.
    if (!viewLine)
        return;
    if (area.x1 < whole.viewLeft || area.x2 > whole.viewRight || area.y1 < whole.viewTop ||
        area.y2 > whole.viewBottom)
        report(r.line, std::string(what) + " reaches outside the view bounds of line " +
                           std::to_string(viewLine));
}

void checker::checkFree(const record& r, const rectangle& area, const char* what) {
    // A wall with exactly the piece's box is passed over, as collisionWithAllBlock(rectangle)
    // ignores a block equal to the rectangle it tests.
    if (const wall* w = wallAt(area, &area))
        report(r.line,
               std::string(what) + " is inside the wall of line " + std::to_string(w->line));
}

void checker::checkIndex(const record& r, std::size_t field, std::size_t count, const char* what) {
    const float index = r.number(field);
    // The index stays a float: 2.5 with 3 in the level passes, while -1 or 3 is reported with the
    // word as written.
    if (index < 0 || index >= count)
        report(r.line, std::string(what) + " index " + r.words[field + 1] + " points at nothing (" +
                           std::to_string(count) + " in the level)");
}

void checker::checkLineOfFire(const record& r) {
    const rectangle own = r.box(blockSide, blockSide);
    // Degrees to radians, with dy negated: angle 0 gives dx 1, and angle 90 gives dy -1, towards
    // smaller y.
    const double a = r.number(2) * 0.0174532925;
    const float dx = static_cast<float>(std::cos(a)), dy = static_cast<float>(-std::sin(a));
    float x = r.number(0) + launcherCentre, y = r.number(1) + launcherCentre;
    if (!viewLine)
        return;
    // Walks the path 2 pixels a step until it leaves the view, which is reported, or meets a wall
    // other than one exactly equal to the launcher's own box.
    for (;;) {
        x += dx * arrowProbeStep;
        y += dy * arrowProbeStep;
        if (x < whole.viewLeft || x > whole.viewRight || y < whole.viewTop ||
            y > whole.viewBottom) {
            report(r.line, "the arrows of this launcher leave the level without meeting a wall");
            return;
        }
        if (wallAt(rectangle(x, x, y, y), &own))
            return;
    }
}

void checker::checkRecord(const record& r) {
    const std::string& k = r.key();
    if (k == "b" || k == "nd" || k == "i") {
        // A wall may run on past the view to frame the level; one wholly outside is lost.
        const rectangle area = r.sizedBox();
        if (viewLine && (area.x2 < whole.viewLeft || area.x1 > whole.viewRight ||
                         area.y2 < whole.viewTop || area.y1 > whole.viewBottom))
            report(r.line, "this wall lies wholly outside the view bounds of line " +
                               std::to_string(viewLine));
    } else if (k == "h") {
        const rectangle area = r.box(heroSide, heroSide);
        checkInsideView(r, area, "the hero");
        checkFree(r, area, "the hero");
    } else if (k == "mm") {
        checkInsideView(r, r.sizedBox(), "the moving block");
        checkFree(r, r.sizedBox(), "the moving block");
    } else if (k == "f" || k == "m" || k == "g") {
        const rectangle area = r.box(blockSide, blockSide);
        const char* what = k == "f"   ? "the falling block"
                           : k == "m" ? "the pushable block"
                                      : "the glass";
        checkInsideView(r, area, what);
        checkFree(r, area, what);
    } else if (k == "e") {
        // The exit's far edges lie one pixel further out than a wall's.
        checkInsideView(r, r.box(r.number(2) + 1, r.number(3) + 1), "the exit");
        checkExitSign(r);
    } else if (k == "l") {
        // The turret is a single pixel, tested against every wall with no exception, even a wall
        // of exactly that pixel.
        const rectangle pivot = r.box(1, 1);
        checkInsideView(r, pivot, "the turret");
        if (const wall* w = wallAt(pivot))
            report(r.line, "the turret is embedded in the wall of line " + std::to_string(w->line));
    } else if (k == "arrowLauncher") {
        const rectangle area = r.box(blockSide, blockSide);
        checkInsideView(r, area, "the launcher");
        if (const wall* w = wallAt(area, &area))
            report(r.line,
                   "the launcher is embedded in the wall of line " + std::to_string(w->line));
        checkLineOfFire(r);
    } else if (k == "t" || k == "detector" || k == "arrowLauncherDetector" || k == "accelerateur") {
        checkInsideView(r, r.sizedBox(), "this area");
    } else if (k == "creeper" || k == "bouton" || k == "pic" || k == "clone") {
        checkInsideView(r, r.box(1, 1), "this object");
    }
    // Counted over the whole file, so a detector may name a launcher defined further down.
    if (k == "arrowLauncherDetector")
        checkIndex(r, 5, whole.arrowLaunchers.size(), "launcher");
    if (k == "pic") {
        // Every word from the sixth field on names a detector; field + 1 < size keeps the word
        // read in range.
        for (std::size_t field = 5; field + 1 < r.words.size(); ++field)
            checkIndex(r, field, whole.detectors.size(), "detector");
    }
}

void checker::checkExitSign(const record& exit) {
    const float left = exit.number(0), top = exit.number(1);
    const float right = left + exit.number(2), bottom = top + exit.number(3);
    const float middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    bool glow = false, lamp = false;
    // Decorations anywhere in the file count, since this runs after all records were read; only d0
    // and d1 records with three fields are looked at.
    for (const record& d : records) {
        if ((d.key() != "d0" && d.key() != "d1") || d.words.size() < 4)
            continue;
        const int type = static_cast<int>(d.number(2));
        const float x = d.number(0), y = d.number(1);
        // Example: an exit at (100, 200), 64 by 96, has its middle at (132, 248). A glow at (36,
        // 152) centres there and passes; one at (0, 152) is 36 off and fails. For that exit, a
        // lamp's corner needs x from 52 up to but not 164, and y from 72 up to but not 200.
        if (type == glowDecor)
            glow |= std::fabs(x + glowHalf - middleX) <= glowOffCentre &&
                    std::fabs(y + glowHalf - middleY) <= glowOffCentre;
        else if (type == lampDecor)
            lamp |= x >= left - lampBeside && x < right && y >= top - lampAbove && y < top;
    }
    if (!glow)
        report(exit.line, "the exit has no glow (\"d0 x y 11\") about its middle");
    if (!lamp)
        report(exit.line, "the exit has no lamp (\"d0 x y 0\") over it");
}

void checker::finish() {
    if (!exitLine && !winsBySequence)
        report(0, "no exit (\"e\") and no scripted sequence that ends the level");
    if (!viewLine)
        report(0, "no view bounds (\"v\")");
    for (const record& r : records)
        checkRecord(r);
    // Stable: problems of one line keep their report order, with those found while reading ahead
    // of those from checkRecord.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const levelProblem& a, const levelProblem& b) { return a.line < b.line; });
}

} // namespace

std::vector<levelProblem> checkLevelFile(const std::string& path) {
    std::vector<levelProblem> problems;
    std::string text;
    const std::string refused = readLevelFile(path, text);
    // A non-empty reason means the file was refused and nothing else is checked. rfind from
    // position 0 only matches at the start, so the prefix test is a starts-with.
    if (!refused.empty()) {
        // As the game says it, less the path that describe() puts in front.
        const std::string message =
            refused.rfind(path + ": ", 0) == 0 ? refused.substr(path.size() + 2) : refused;
        problems.push_back({0, message});
        return problems;
    }
    return checkLevelText(text);
}

std::vector<levelProblem> checkLevelText(const std::string& text) {
    std::vector<levelProblem> problems;
    checker check(problems);
    int line = 0;
    // Splits on newlines by hand so every line is counted. Text after the last newline is a line,
    // a final newline adds none, and empty text still gets finish()'s reports.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t feed = text.find('\n', at);
        const std::size_t end = feed == std::string::npos ? text.size() : feed;
        check.readLine(++line, text.substr(at, end - at));
        at = end + 1;
    }
    check.finish();
    return problems;
}

std::string escapeControls(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string shown;
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // These bytes become \x and two lowercase hex digits (byte 27 gives \x1b); bytes from 0x80
        // up pass unchanged.
        if (byte < 0x20 || byte == 0x7f) {
            shown += "\\x";
            shown += digits[byte >> 4];
            shown += digits[byte & 15];
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string describe(const std::string& path, const levelProblem& problem) {
    // A level's bytes go to a terminal: raw control bytes could move its cursor or change it.
    if (problem.line == 0)
        return escapeControls(path + ": " + problem.message);
    return escapeControls(path + ":" + std::to_string(problem.line) + ": " + problem.message);
}
