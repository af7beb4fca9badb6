#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <cstdint>
#include <deque>
#include <map>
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
    // Last position reported by a mouse event, in picture pixels (0..640 x 0..480).
    virtual sf::Vector2i mousePosition() const = 0;
    // False from a LostFocus event to the next GainedFocus; true before any.
    virtual bool hasFocus() const = 0;
    // No frame will bring anything any more: a script played to its end.
    virtual bool exhausted() const { return false; }
    // One of the level's keys (see playerKey): the key the player bound to it is down.
    virtual bool isGameKeyDown(sf::Keyboard::Key key) const;
};

// The level reads the game's own keys (Left, Right, Up, Space, R: those of the recorded runs);
// each stands for the key the player bound to it, here and nowhere else. Keys not in the map
// stand for themselves; an empty map is the defaults.
void setKeyMap(std::map<sf::Keyboard::Key, sf::Keyboard::Key> gameToPlayer);
sf::Keyboard::Key playerKey(sf::Keyboard::Key gameKey);

// One gamepad, as much of it as the game reads: SFML's joystick state, scripted in the tests.
struct padState {
    bool connected = false;
    unsigned vendorId = 0;
    float x = 0, y = 0;        // the left stick, -100..100, y down
    float povX = 0, povY = 0;  // the d-pad, -100..100 as SFML reports it on this platform
    std::uint32_t buttons = 0; // bit n: button n is down
};

// The keys a gamepad holds: stick or d-pad as the four arrow keys, the bottom face button as Up (jump),
// the other face buttons as Space (switch heroes), Back/Select as R, Start as Escape.
std::set<sf::Keyboard::Key> padKeys(const padState& pad);

// Turns the keys the gamepads hold into key events, as if typed on the keyboard. Changes while the
// window has no focus make no events, and losing the focus releases the gamepads' keys: a button
// still down when the focus comes back counts only once pressed again.
class padKeyboard {
  public:
    // The events for the change from the previous call; `now` is padKeys() of every pad together.
    std::vector<sf::Event> update(const std::set<sf::Keyboard::Key>& now, bool focused);
    void loseFocus() { held.clear(); }
    bool isKeyDown(sf::Keyboard::Key key) const { return held.count(key) != 0; }

  private:
    std::set<sf::Keyboard::Key> seen; // what the pads held at the last update
    std::set<sf::Keyboard::Key> held; // what counts as held for the game
};

// Keys pressed and released again while one frame went by. The loops read held keys once a
// frame, after draining the events, so a quick tap would go unseen: it counts as held until the
// next frame's events are read.
class keyTaps {
  public:
    // A key going down. The repeats of a key held down are no new press: released in the frame
    // of a repeat, a long press must not count as a tap.
    void pressed(sf::Keyboard::Key key) {
        if (down.insert(key).second)
            pressedThisFrame.insert(key);
    }
    void released(sf::Keyboard::Key key);
    // The next frame's events begin: the last frame's taps are over.
    void nextFrame();
    // The focus went: no key is down any more.
    void forget();
    bool isHeld(sf::Keyboard::Key key) const { return tapped.count(key) != 0; }

  private:
    std::set<sf::Keyboard::Key> down;
    std::set<sf::Keyboard::Key> pressedThisFrame;
    std::set<sf::Keyboard::Key> tapped;
};

// Polls `screen` and keeps the held keys from that window's own key events: a key pressed while
// another window has focus does not count, and losing focus releases everything. Looks after the
// window on the way: F11 switches to and from full screen, a resize keeps the letterbox, mouse
// positions arrive in picture pixels, gamepads type their keys, and a key tapped between two
// frames is held for one.
class windowSource : public source {
  public:
    bool pollEvent(sf::Event& event) override;
    bool isKeyDown(sf::Keyboard::Key key) const override;
    // The gamepads type the game's own keys, whatever the keyboard's are bound to.
    bool isGameKeyDown(sf::Keyboard::Key key) const override;
    sf::Vector2i mousePosition() const override { return mouse; }
    bool hasFocus() const override { return focused; }

  private:
    void noteTap(const sf::Event& event);

    std::set<sf::Keyboard::Key> held;
    sf::Vector2i mouse;
    bool focused = true;
    padKeyboard pads;
    std::deque<sf::Event> padEvents; // key events from the gamepads, not yet delivered
    keyTaps taps;
    bool drained = false; // the last poll found no event: the next one starts a frame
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
    bool hasFocus() const override { return focused; }
    // Frames not yet started.
    std::size_t remaining() const { return frames.size(); }
    bool exhausted() const override { return frames.empty() && drained; }

  private:
    std::deque<scriptedFrame> frames;
    scriptedFrame current;
    std::size_t nextEvent = 0;
    bool drained = true; // the next pollEvent begins a new frame
    sf::Vector2i mouse;
    bool focused = true;
};

// Replaces the source; nullptr restores the window source. The caller keeps ownership.
void setSource(source* replacement);
source& active();

inline bool pollEvent(sf::Event& event) {
    return active().pollEvent(event);
}
inline bool isKeyDown(sf::Keyboard::Key key) {
    return active().isKeyDown(key);
}
inline bool isGameKeyDown(sf::Keyboard::Key key) {
    return active().isGameKeyDown(key);
}
inline sf::Vector2i mousePosition() {
    return active().mousePosition();
}
inline bool hasFocus() {
    return active().hasFocus();
}
inline bool exhausted() {
    return active().exhausted();
}

// Helpers for building scripts.
sf::Event keyPressed(sf::Keyboard::Key key);
sf::Event keyReleased(sf::Keyboard::Key key);
sf::Event closed();
sf::Event textEntered(sf::Uint32 unicode);
sf::Event mouseMoved(int x, int y);
sf::Event mouseButtonPressed(int x, int y);
sf::Event focusLost();
sf::Event focusGained();

} // namespace input
