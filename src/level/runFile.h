#pragma once

#include "shell/input.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// A recorded run: the keys held in every frame of one attempt at a level, kept as text lines of
// "<frames> <key>..." with the keys Left, Right, Up, Space and R, or "-" for none; '#' starts a
// comment. Level authors record them by playing; the tests replay them.
namespace run {

using keySet = std::set<sf::Keyboard::Key>;

// Two hours of play at 30 frames a second, and the largest run file read.
constexpr std::size_t runFrameLimit = 30 * 60 * 60 * 2;
constexpr std::uintmax_t runFileLimit = 16 * 1024 * 1024;

// The keys a run records, in the order they are written.
const std::vector<sf::Keyboard::Key>& recordedKeys();

// The frames of the run file at `path`, in order. A file that cannot be read, holds no frames, or
// has a line that is not a run line (a count that is no positive number, an unknown key name, more
// than `runFrameLimit` frames in all) sets `error` ("path:line: ...") and gives no frames.
std::vector<input::scriptedFrame> read(const std::string& path, std::string& error);

// The names of the recorded keys in a run file.
const std::map<std::string, sf::Keyboard::Key>& keyNames();

} // namespace run
