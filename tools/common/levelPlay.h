#pragma once

#include "common/run.h"

#include "shell/input.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <functional>
#include <string>
#include <vector>

class level;

// How a level played by playLevel ended.
struct playOutcome {
    bool completed = false;
    int frames = 0; // steps of the last attempt
    // Held keys of every frame of the last attempt, when recording; frames spent in a text box
    // count too.
    std::vector<run::keySet> recorded;
};

// Plays one level file with the game's frame loop (step, draw, display, wait) in `window` until
// its exit is reached or the player quits. Without a window it plays at once and draws nothing:
// the rules and the text boxes' page turns run all the same. A restart (R, or no hero left) plays
// it again from the file and starts the recording afresh, so a recording holds exactly one attempt.
// `afterFrame` runs after every displayed frame; returning false ends the play.
playOutcome playLevel(const std::string& path, bool record,
                      const std::function<bool(const level&)>& afterFrame = {},
                      sf::RenderWindow* window = nullptr);

// Plays a recorded run of a level file without a window, as `levelplay --replay --headless`
// does: until the exit, or a second after the run's keys are spent. `heroes` gets where the
// heroes stand at the end.
playOutcome replayHeadless(const std::string& path, const std::vector<input::scriptedFrame>& run,
                           std::string& heroes);
// The outcome line of levelplay.
std::string outcomeLine(const std::string& file, const playOutcome& outcome,
                        const std::string& heroes);
