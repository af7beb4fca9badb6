#pragma once

#include <string>
#include <utility>
#include <vector>

class level;

// A level file as the editor holds it: every line in its place, the records split into words,
// comments and lines the game does not understand kept as they were written. A level opened and
// saved without an edit is the same file, byte for byte; an edited record is written back as its
// words joined by single spaces.
class levelDocument {
  public:
    struct line {
        std::string text;               // as read, or as last written by an edit
        std::vector<std::string> words; // key first; empty for a blank line
        bool record = false;            // a line the loader builds something from
    };

    std::vector<line> lines;
    bool finalNewline = true; // the file ended with a line feed

    static levelDocument parse(const std::string& text);
    std::string text() const;
    // The level these lines build, through the game's own loader, without drawing anything.
    void build(level& l) const;

    // Edits, each undoable. Indices are line indices.
    int add(const std::vector<std::string>& words); // a new record at the end; its index
    void remove(int index);
    void setField(int index, int field, const std::string& value); // field 0 follows the key
    // Moves every point of the record (its corner, an anchor, a second end) by whole pixels.
    void move(int index, int dx, int dy);
    // The record's words all at once (a resize changes two fields in one edit).
    void replace(int index, const std::vector<std::string>& words);
    // Forgets the edits that were undone, so that redo cannot bring them back.
    void forgetUndone() { history.resize(done); }

    // A record's words with every point shifted by whole pixels.
    static std::vector<std::string> moved(std::vector<std::string> words, int dx, int dy);
    // The fields that hold x and y of a point of a record, in pairs (a move shifts them all).
    static const std::vector<std::pair<int, int>>& pointFields(const std::string& key);

    // The edits made between these two undo and redo as one (an exit and its marks).
    void startGroup() {
        grouping = true;
        groupOpened = true;
    }
    void endGroup() { grouping = false; }

    bool undo();
    bool redo();
    bool canUndo() const { return done > 0; }
    bool canRedo() const { return done < history.size(); }

  private:
    // One edit: the line at `index` before and after (absent where it was added or removed).
    struct change {
        int index;
        bool hadLine, hasLine;
        line before, after;
        bool withPrevious = false; // undone and redone with the change before it
    };
    void apply(const change& c, bool forward);
    void record(change c);

    std::vector<change> history;
    std::size_t done = 0; // changes in `history` applied; the rest were undone
    bool grouping = false, groupOpened = false;
};
