#pragma once

#include "shell/input.h"

#include <set>
#include <string>
#include <vector>

// A recorded run: the keys held in every frame of one attempt at a level, kept as text lines of
// "<frames> <key>..." with the keys Left, Right, Up, Space and R, or "-" for none; '#' starts a
// comment. Level authors record them by playing; the tests replay them.
namespace run {

using keySet = std::set<sf::Keyboard::Key>;

// The keys a run records, in the order they are written.
const std::vector<sf::Keyboard::Key>& recordedKeys();

// The frames of the run file at `path`, in order. A missing file or an unknown key name sets
// `error` ("path:line: ..."); the frames that could be read are returned all the same.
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
