#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

// The editor's door from the profile screen: a new level, or any level of any pack. A new level
// and every level opened from another pack are made in the player's pack "My levels" (a copy,
// with its recorded run, for another pack's level) and added to its list. Returns false when the
// window was closed.
bool editorMenu(sf::RenderWindow& window);

// A name for a level in `folder` that no file there has yet: `wanted`, else `wanted-2`, ...
std::string freeLevelName(const std::string& folder, const std::string& wanted);

// Copies the level `name` of the pack in `fromFolder` (its run from `fromRun` when there is one)
// into "My levels" at `myFolder` under a free name, added to its list. Returns the copy's path,
// or "" with `why`.
std::string copyIntoMyLevels(const std::string& fromFolder, const std::string& name,
                             const std::string& fromRun, const std::string& myFolder,
                             std::string& why);
