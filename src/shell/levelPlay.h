#pragma once

#include "level/run.h"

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

// Plays one level file with the game's frame loop (step, draw, display, wait) until its exit is
// reached or the player quits. A restart (R, or no hero left) plays it again from the file and
// starts the recording afresh, so a recording holds exactly one attempt. `afterFrame` runs after
// every displayed frame; returning false ends the play.
playOutcome playLevel(const std::string& path, bool record,
                      const std::function<bool(const level&)>& afterFrame = {});
