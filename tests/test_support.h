#pragma once

#include "shell/input.h"

#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <string>

// A fresh empty folder that becomes the working directory for the test's lifetime, as the game
// folder is for the game. Removed afterwards.
class scratchDir {
  public:
    scratchDir();
    ~scratchDir();
    scratchDir(const scratchDir&) = delete;
    scratchDir& operator=(const scratchDir&) = delete;

    const std::filesystem::path& path() const { return root; }
    // Writes `content` byte for byte to a path relative to the folder, creating folders.
    void write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;

  private:
    std::filesystem::path root;
    std::filesystem::path previous;
};

// Replaces the game's input with a script and switches frame pacing off for the test.
class scriptedInput {
  public:
    scriptedInput();
    ~scriptedInput();
    scriptedInput(const scriptedInput&) = delete;
    scriptedInput& operator=(const scriptedInput&) = delete;

    // Queues `frames` frames that hold `keys` and deliver `events` (the events in the first only).
    void hold(std::initializer_list<sf::Keyboard::Key> keys, int frames = 1,
              std::vector<sf::Event> events = {});
    void idle(int frames = 1) { hold({}, frames); }
    input::scriptedSource source;
};

// How many pixels two pictures of the same size differ in.
int differingPixels(const sf::Image& a, const sf::Image& b);
