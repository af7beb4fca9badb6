#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "save/records.h"

class backgroundMusic;
namespace sf {
class RenderWindow;
} // namespace sf

// What the level loop tells about the player's attempts, and asks about them.
struct levelSession {
    // Each attempt at a level (named as in its file) as it ends, with its frames played.
    std::function<void(const std::string& level, attemptEnd end, int frames)> attemptEnded;
    // The level's record, the last attempt included: a completed level shows it on a card.
    std::function<levelRecord(const std::string& level)> record;
    // Where the level's recorded solution lies; unset: the campaign's runs/<level>.txt.
    std::function<std::string(const std::string& level)> solutionRun;
};

// `title` and `levels`: the player left the level from the pause menu for that screen.
enum class loopEnd { quit, listFinished, unplayable, title, levels };

// Plays the levels from `levelIndex` on until a level sets `quit`, the player leaves from the
// pause menu, or the index passes the end of the list. After a completed level the index moves on
// by one and `onCompleted` receives it before anything else happens, so progress is stored even
// when the same frame quits. A level that the list may not name or that cannot be opened ends the
// loop as `unplayable`, its reason (naming the file) in `problem`.
loopEnd levelLoop(sf::RenderWindow& window, const std::vector<std::string>& levels,
                  std::uint32_t& levelIndex, backgroundMusic& music,
                  const std::function<void(std::uint32_t)>& onCompleted,
                  std::string* problem = nullptr, const levelSession* session = nullptr);

// The whole program: the title, the profiles, the introduction for a new profile and the levels
// from the profile's own, then the title again after the last level. Returns the exit status
// once the player quits.
int runGame();

// The level editor alone on the level file `path` (relative to where the program was started),
// in the game's window and language. Returns the exit status.
int runEditor(const std::string& path);
