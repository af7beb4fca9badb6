#pragma once

#include "shell/input.h"

#include <cstdint>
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

// Writes `frames` to `path`, one line per stretch of equal frames, after the comment lines.
bool write(const std::string& path, const std::vector<keySet>& frames,
           const std::string& comment = "");

// The recorded keys that `source` holds now.
keySet held(const input::source& source);

// Passes every call on to another source and keeps the recorded keys held in each frame it
// served. A frame ends when its events are drained, as a scripted source counts frames, so the
// frames of a loop that waits inside the level's drawing (a text box) are recorded too.
class recorder : public input::source {
  public:
    explicit recorder(input::source& inner) : inner(inner) {}

    bool pollEvent(sf::Event& event) override;
    bool isKeyDown(sf::Keyboard::Key key) const override { return inner.isKeyDown(key); }
    sf::Vector2i mousePosition() const override { return inner.mousePosition(); }
    bool hasFocus() const override { return inner.hasFocus(); }
    bool exhausted() const override { return inner.exhausted(); }

    std::vector<keySet> frames;

  private:
    input::source& inner;
};

} // namespace run
