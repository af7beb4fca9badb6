#pragma once

#include <SFML/Config.hpp>
#include <SFML/Window/WindowStyle.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class backgroundMusic;

constexpr unsigned windowWidth = 640;
constexpr unsigned windowHeight = 480;

// (Re)creates `screen` with the game's video mode, title and context settings.
void createWindow(sf::Uint32 style);

enum class loopEnd { quit, listFinished };

// Plays the levels from `levelIndex` on until a level sets `quit` or the index passes the end of
// the list. After a completed level the index moves on by one and `onCompleted` receives it before
// anything else happens, so progress is stored even when the same frame quits.
loopEnd levelLoop(const std::vector<std::string>& levels, std::uint32_t& levelIndex,
                  backgroundMusic& music, const std::function<void(std::uint32_t)>& onCompleted);

// The whole program: start-up, menus, the level loop and the return to the title screen.
int runGame();
