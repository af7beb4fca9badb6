#pragma once

#include "save/sauvegarde.h"

#include <SFML/Graphics/Text.hpp>

#include <optional>
#include <string>

// The profiles with their levels: a click on one chooses it; the player can also create a
// profile, delete one after confirmation, and switch the language with the three flags.
// Returns the chosen profile's name, or nothing when the player quits (Escape or the window's
// close button): the saves hold every change already.
std::optional<std::string> mainScreen(sauvegarde& gameSave, sauvegarde& languageSave);

// Loads the language file of the language stored in `languageSave`, if it names one.
void loadStoredLanguage(const sauvegarde& languageSave);
// Stores `language` (0 French, 1 English, 2 German) and loads its file. A save without the
// language record gets one.
void chooseLanguage(sauvegarde& languageSave, int language);

// The name of the language record in its save.
extern const char* const languageRecord;

// How far right a profile row sits, from 5 (the pointer on its middle) to 40.
int rowOffset(int pointerY, int rowTop);

// A profile row's label, "name  /  level", smaller than the menus' text when a long name would
// run past the row's right edge.
sf::Text profileLabel(const saveRecord& record);
// The label's room in its row: from its left edge to the row's right edge less a margin.
float profileLabelRoom();

enum class rowClick { none, choose, remove };
// What a left click at the pointer does to the row whose top is `rowTop`.
rowClick rowClickAt(int pointerX, int pointerY, int rowTop);
