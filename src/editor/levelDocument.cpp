/*
 * Holds a level's text as lines, each with its words and whether it reads as a record, and gives
 * the text back as it was read, final newline included. Every edit builds a change holding the
 * line before and after it and passes it to record, which drops undone changes, applies the change
 * and counts it in done. undo and redo replay changes backward or forward, carrying along those
 * flagged to go with the change before them.
 */
#include "editor/levelDocument.h"

#include "level/level.h"
#include "level/loader.h"
#include "text/textHelpers.h"

#include <map>
#include <utility>

namespace {

levelDocument::line makeLine(std::string text) {
    levelDocument::line l;
    l.words = splitString(text);
    l.text = std::move(text);
    // A record needs a key with a positive field count and at least that many words after it;
    // pincette counts with no fields. Shorter lines stay plain text.
    l.record = !l.words.empty() && recordFieldCount(l.words[0]) + 1 <= l.words.size() &&
               (recordFieldCount(l.words[0]) > 0 || l.words[0] == "pincette");
    return l;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words)
        text += (text.empty() ? "" : " ") + w;
    return text;
}

} // namespace

// Pairs index the fields after the key, so callers add 1: l moves words 1,2 and 4,5. An unknown
// key gets the empty list.
const std::vector<std::pair<int, int>>& levelDocument::pointFields(const std::string& key) {
    static const std::vector<std::pair<int, int>> none;
    static const std::vector<std::pair<int, int>> corner{{0, 1}};
    static const std::vector<std::pair<int, int>> twoPoints{{0, 1}, {2, 3}};
    static const std::map<std::string, std::vector<std::pair<int, int>>> table = {
        {"b", corner},
        {"i", corner},
        {"e", corner},
        {"nd", corner},
        {"mm", corner},
        {"t", corner},
        {"detector", corner},
        {"accelerateur", corner},
        {"arrowLauncherDetector", corner},
        {"h", corner},
        {"f", corner},
        {"m", corner},
        {"g", corner},
        {"creeper", corner},
        {"bouton", corner},
        {"arrowLauncher", corner},
        {"pic", corner},
        {"d0", corner},
        {"d1", corner},
        {"v", twoPoints},
        {"elec", twoPoints},
        {"clone", twoPoints},
        {"l", {{0, 1}, {3, 4}}},
        {"staticMiroir", {{0, 1}, {2, 3}, {4, 5}}}};
    const auto found = table.find(key);
    return found == table.end() ? none : found->second;
}

namespace {

std::string shifted(const std::string& field, int by) {
    int value = 0;
    from_string(value, field, std::dec);
    return intToString(value + by);
}

} // namespace

// Splitting stops once the text is used up, so a trailing newline adds no empty line and only sets
// finalNewline: a, newline, b, newline gives two lines, while a, two newlines, b gives three.
levelDocument levelDocument::parse(const std::string& text) {
    levelDocument d;
    d.finalNewline = !text.empty() && text.back() == '\n';
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t feed = text.find('\n', at);
        const std::size_t end = feed == std::string::npos ? text.size() : feed;
        d.lines.push_back(makeLine(text.substr(at, end - at)));
        at = end + 1;
    }
    return d;
}

std::string levelDocument::text() const {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i].text;
        // A newline goes between lines, and after the last only if the text had one, so parse
        // followed by text gives the same text back.
        if (i + 1 < lines.size() || finalNewline)
            out += '\n';
    }
    return out;
}

void levelDocument::build(level& l) const {
    l.loadFromText(text(), "the level being edited");
}

int levelDocument::add(const std::vector<std::string>& words) {
    const int index = static_cast<int>(lines.size());
    // A change holds the index, whether a line was there before and is there after, then those two
    // lines; adding appends, so index is the new line's place.
    record({index, false, true, line(), makeLine(joined(words))});
    return index;
}

void levelDocument::remove(int index) {
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return;
    record({index, true, false, lines[index], line()});
}

void levelDocument::setField(int index, int field, const std::string& value) {
    if (index < 0 || index >= static_cast<int>(lines.size()) || field < 0)
        return;
    std::vector<std::string> words = lines[index].words;
    // field counts from after the key, and a line too short for it is left alone. The rebuilt line
    // joins its words with single spaces, dropping the old spacing.
    if (static_cast<std::size_t>(field) + 1 >= words.size())
        return;
    words[field + 1] = value;
    record({index, true, true, lines[index], makeLine(joined(words))});
}

// Shifts only the points pointFields names, so b 0 0 64 32 moved by 10, -5 becomes b 10 -5 64 32,
// its size unchanged.
std::vector<std::string> levelDocument::moved(std::vector<std::string> words, int dx, int dy) {
    if (words.empty())
        return words;
    for (const auto& [x, y] : pointFields(words[0])) {
        if (static_cast<std::size_t>(y) + 1 >= words.size())
            continue;
        words[x + 1] = shifted(words[x + 1], dx);
        words[y + 1] = shifted(words[y + 1], dy);
    }
    return words;
}

void levelDocument::move(int index, int dx, int dy) {
    if (index < 0 || index >= static_cast<int>(lines.size()) || lines[index].words.empty())
        return;
    record({index, true, true, lines[index], makeLine(joined(moved(lines[index].words, dx, dy)))});
}

void levelDocument::replace(int index, const std::vector<std::string>& words) {
    if (index < 0 || index >= static_cast<int>(lines.size()) || words.empty())
        return;
    record({index, true, true, lines[index], makeLine(joined(words))});
}

void levelDocument::record(change c) {
    history.resize(done); // a new edit forgets what was undone
    // Only the first change after a group opens stands alone; later ones made while grouping link
    // to the change before them. The first change in the history never links.
    c.withPrevious = grouping && !groupOpened && done > 0;
    groupOpened = false;
    history.push_back(std::move(c));
    apply(history.back(), true);
    ++done;
}

void levelDocument::apply(const change& c, bool forward) {
    const bool from = forward ? c.hadLine : c.hasLine;
    const bool to = forward ? c.hasLine : c.hadLine;
    const line& target = forward ? c.after : c.before;
    // For example, undoing an add takes from from hasLine, true, and to from hadLine, false, so
    // the line is erased.
    if (from && to)
        lines[c.index] = target;
    else if (from)
        lines.erase(lines.begin() + c.index);
    else if (to)
        lines.insert(lines.begin() + c.index, target);
}

bool levelDocument::undo() {
    if (done == 0)
        return false;
    // After each step back, done indexes the change just undone, and if that change is linked, the
    // one before it is undone too: with A and then a linked B, one undo takes back both.
    do
        apply(history[--done], false);
    while (done > 0 && history[done].withPrevious);
    return true;
}

bool levelDocument::redo() {
    if (done >= history.size())
        return false;
    // Redo checks the next change instead, so it goes on through every change linked after the one
    // it redid.
    do
        apply(history[done++], true);
    while (done < history.size() && history[done].withPrevious);
    return true;
}
