#pragma once

#include "common/run.h"

#include "shell/input.h"

#include <string>
#include <vector>

// The simple key patterns a player tries before thinking: holding a direction, walking in
// rhythm, jumping all the time. A puzzle room must not fall to any of them.
namespace patterns {

// A minute of play at 30 frames a second.
constexpr int patternFrames = 30 * 60;

struct pattern {
    std::string name;
    std::vector<input::scriptedFrame> frames;
};

// Held keys frame by frame made into scripted frames, with a press or release event for every
// change, as a keyboard sends them (a text box waits for a press).
std::vector<input::scriptedFrame> withKeyEvents(const std::vector<run::keySet>& held);

// Every simple pattern, `frames` long, and each again after one press of Space at the start.
std::vector<pattern> simplePatterns(int frames = patternFrames);

} // namespace patterns
