#pragma once

#include "level/runFile.h"

#include <string>
#include <vector>

// Writing runs and recording them: the level tools and the editor's test play.
namespace run {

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
    bool isGameKeyDown(sf::Keyboard::Key key) const override { return inner.isGameKeyDown(key); }
    sf::Vector2i mousePosition() const override { return inner.mousePosition(); }
    bool hasFocus() const override { return inner.hasFocus(); }
    bool exhausted() const override { return inner.exhausted(); }

    std::vector<keySet> frames;

  private:
    input::source& inner;
};

} // namespace run
