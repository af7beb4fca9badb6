#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <deque>
#include <set>
#include <vector>

// Every loop of the game reads window events and held keys through here, never from `screen` or
// sf::Keyboard directly, so that tests can play scripted frames without a keyboard.
namespace input {

class source {
  public:
    virtual ~source() = default;
    virtual bool pollEvent(sf::Event& event) = 0;
    virtual bool isKeyDown(sf::Keyboard::Key key) const = 0;
    // Last position reported by a MouseMoved event, in window pixels.
    virtual sf::Vector2i mousePosition() const = 0;
};

// Polls `screen` and keeps the held keys from that window's own key events: a key pressed while
// another window has focus does not count, and losing focus releases everything.
class windowSource : public source {
  public:
    bool pollEvent(sf::Event& event) override;
    bool isKeyDown(sf::Keyboard::Key key) const override;
    sf::Vector2i mousePosition() const override { return mouse; }

  private:
    std::set<sf::Keyboard::Key> held;
    sf::Vector2i mouse;
};

struct scriptedFrame {
    std::vector<sf::Event> events;
    std::set<sf::Keyboard::Key> held;
};

// Plays one scriptedFrame per frame. A frame starts with the first pollEvent after the previous
// frame's events were drained (every loop drains its events once per frame). Past the end of the
// script nothing is held and no event comes.
class scriptedSource : public source {
  public:
    scriptedSource() = default;
    explicit scriptedSource(std::deque<scriptedFrame> script) : frames(std::move(script)) {}

    void push(scriptedFrame frame) { frames.push_back(std::move(frame)); }
    bool pollEvent(sf::Event& event) override;
    bool isKeyDown(sf::Keyboard::Key key) const override;
    sf::Vector2i mousePosition() const override { return mouse; }
    // Frames not yet started.
    std::size_t remaining() const { return frames.size(); }

  private:
    std::deque<scriptedFrame> frames;
    scriptedFrame current;
    std::size_t nextEvent = 0;
    bool drained = true; // the next pollEvent begins a new frame
    sf::Vector2i mouse;
};

// Replaces the source; nullptr restores the window source. The caller keeps ownership.
void setSource(source* replacement);
source& active();

inline bool pollEvent(sf::Event& event) { return active().pollEvent(event); }
inline bool isKeyDown(sf::Keyboard::Key key) { return active().isKeyDown(key); }
inline sf::Vector2i mousePosition() { return active().mousePosition(); }

// Helpers for building scripts.
sf::Event keyPressed(sf::Keyboard::Key key);
sf::Event keyReleased(sf::Keyboard::Key key);
sf::Event closed();
sf::Event textEntered(sf::Uint32 unicode);
sf::Event mouseMoved(int x, int y);
sf::Event mouseButtonPressed(int x, int y);

} // namespace input
