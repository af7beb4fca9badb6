#pragma once

#include "level/packs.h"
#include "save/sauvegarde.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the profile screen is told by the rest of the game.
struct profileScreenSetting {
    std::size_t levelCount = INT_MAX;  // levels in the list: a profile past them has finished
    std::vector<packChapter> chapters; // of the list, for each profile's progress
    std::vector<std::string> notices;  // messages about files, each naming its file
    std::string languageNotice;        // what went wrong with the stored language, if anything
    // Shows the options; false when the window was closed there. None: no options button.
    std::function<bool()> openOptions;
    // Opens the level editor's menu; false when the window was closed there. None: no button.
    std::function<bool()> openEditor;
    // Told of a profile the player deleted, after the save forgot it.
    std::function<void(const std::string&)> profileDeleted;
};

// The profiles with their levels: a click on one chooses it; the player can also create a
// profile, delete one after confirmation, and switch the language with the three flags. The list
// scrolls (wheel, arrow keys, its bar); messages about the files stand above it. A game save that
// could not be read offers no new game and no deletion. A profile whose level is no level of the
// game says why when clicked. Returns the chosen profile's name, or nothing when the player quits
// (Escape or the window's close button, also in a dialog): the saves hold every change already.
std::optional<std::string> mainScreen(sf::RenderWindow& window, sauvegarde& gameSave,
                                      sauvegarde& languageSave,
                                      const profileScreenSetting& setting = {});

// The profile screen's tiled wall, over the whole picture: the ground of the menus.
void drawMenuBackground(sf::RenderTarget& target);

// Loads the language file of the language stored in `languageSave`, English when it names none.
// Returns what the player should be told ("" when all went well).
std::string loadStoredLanguage(const sauvegarde& languageSave);
// Stores `language` (0 French, 1 English, 2 German) and loads its file. A save without the
// language record gets one. Returns what the player should be told.
std::string chooseLanguage(sauvegarde& languageSave, int language);

// The level a profile's row shows: 0 for one that could not be read or is negative, the count of
// levels for one past the last.
int shownLevel(const saveRecord& record, std::size_t levelCount);
// Why a click on this profile does not simply play its level ("" when it does); `playable` tells
// whether it is played at all (from the first level when its own is not one).
std::wstring levelExplanation(const saveRecord& record, const std::string& path,
                              std::size_t levelCount, bool& playable);

// Which rows of the profile list are in view.
struct listScroll {
    int top = 30;  // the first row's top, below the messages
    int count = 0; // rows in the list
    int first = 0; // the row at the top

    int rowsShown() const;
    int farthest() const;
    void by(int rows);
    bool hasBar() const;
    float trackHeight() const;
    float thumbHeight() const;
    float thumbTop() const;
    bool onBar(int x, int y) const;
    // Moves the thumb's middle to the pointer's height.
    void dragTo(int y);
};

// The name of the language record in its save.
extern const char* const languageRecord;

// How far right a profile row sits, from 5 (the pointer on its middle) to 40.
int rowOffset(int pointerY, int rowTop);

// A profile row's name, smaller than the rows' text when a long name would run past the row's
// right edge.
sf::Text profileLabel(const saveRecord& record);
// What a profile's row says under its name: "Hall 12 of 33" and the hall's chapter, or that the
// campaign is finished. Without a known count of levels, the hall alone.
std::wstring profileProgress(const saveRecord& record, std::size_t levelCount,
                             const std::vector<packChapter>& chapters);
// The size of the rows' names, and of the progress under them.
constexpr unsigned rowNameSize = 22, rowProgressSize = 13;
// The label's room in its row: from its left edge to the row's right edge less a margin.
float profileLabelRoom();

enum class rowClick { none, choose, remove };
// What a left click at the pointer does to the row whose top is `rowTop`.
rowClick rowClickAt(int pointerX, int pointerY, int rowTop);
