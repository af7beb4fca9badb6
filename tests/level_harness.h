#pragma once

#include "level/level.h"
#include "test_support.h"

#include <string>

// Plays a level with scripted input: frames of held keys, each stepped like the level loop does
// (pacing off), and drawn when asked.
class levelHarness {
  public:
    levelHarness();
    // Loads a level from its text, written into a scratch folder.
    void loadText(const std::string& text);
    // Loads a level file by path, relative to the working directory.
    void loadFile(const std::string& path);
    // Steps (and draws, when `drawing`) one frame per held-key set; text boxes the step opens
    // read their page turns from the script, on screen when drawing.
    void frames(int count, std::initializer_list<sf::Keyboard::Key> keys = {});
    void frame(std::initializer_list<sf::Keyboard::Key> keys = {}) { frames(1, keys); }
    void frame(const input::scriptedFrame& recorded);
    // One level frame from the queued input, as the level loop plays it.
    void step();
    // Queues a whole recorded run, so that text boxes opened on the way read their presses from
    // it, and plays it until the level ends or the run does. Returns the level frames played.
    int playRun(const std::vector<input::scriptedFrame>& run);

    level lvl;
    scriptedInput script;
    bool drawing = false;

  private:
    void runQueued();
};

// Opens the window once for the tests that draw.
void ensureWindow();

// A recorded run: lines of "<frames> <key>..." with keys Left, Right, Up, Space, R, or "-" for
// none; '#' starts a comment. Returns the frames in order; a key held in a frame and not in the
// one before also arrives as a press event, and a key let go as a release, as from a keyboard.
std::vector<input::scriptedFrame> readRun(const std::string& path, std::string& error);
