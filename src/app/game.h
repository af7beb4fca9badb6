#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class backgroundMusic;

enum class loopEnd { quit, listFinished, unplayable };

// Plays the levels from `levelIndex` on until a level sets `quit` or the index passes the end of
// the list. After a completed level the index moves on by one and `onCompleted` receives it before
// anything else happens, so progress is stored even when the same frame quits. A level that the
// list may not name or that cannot be opened ends the loop as `unplayable`, its reason (naming
// the file) in `problem`.
loopEnd levelLoop(const std::vector<std::string>& levels, std::uint32_t& levelIndex,
                  backgroundMusic& music, const std::function<void(std::uint32_t)>& onCompleted,
                  std::string* problem = nullptr);

// The whole program: the title, the profiles, the introduction for a new profile and the levels
// from the profile's own, then the title again after the last level. Returns the exit status
// once the player quits.
int runGame();
