/*
 * Turns window events, keyboard state and gamepad state into the input::source interface that the
 * game reads. windowSource polls the window and reads every pad through padKeys, turning pad
 * changes into queued key events with padKeyboard. It also keeps held keys, one-frame taps, focus
 * and the mouse in picture pixels. scriptedSource plays recorded frames instead. active() selects
 * the source, and the global key map translates the game's keys into the player's bindings. Both
 * sources start a new frame on the first pollEvent after a poll that returned false, so each loop
 * must drain its events once per frame.
 */
#include "shell/input.h"

#include "shell/display.h"
#include "shell/ressources.h"

#include <SFML/Window/Joystick.hpp>

#include <algorithm>

namespace input {

namespace {

// Half way out counts as pressed: a resting stick never drifts that far.
constexpr float padThreshold = 50;
// SFML reports the d-pad's up as the hat's own sign: negative on Linux, positive on Windows.
#ifdef _WIN32
constexpr float padUp = 1;
#else
// povY is multiplied by padUp, so d-pad up always gives a positive product on either platform.
constexpr float padUp = -1;
#endif

// Button numbers. Every pad numbers its face buttons first, the bottom one as 0. Xbox-style pads
// (and most others) go on with the shoulders, then Back 6 and Start 7; Sony's pads count their
// triggers as buttons 6 and 7 and put Select and Start at 8 and 9.
constexpr unsigned jumpButton = 0;
// Buttons 1 to 3 (from jumpButton + 1 up to this bound) type Space.
constexpr unsigned faceButtons = 4;
// A pad reporting this vendor id uses sonyLayout; any other id, including 0 from an unidentified
// pad, uses xboxLayout.
constexpr unsigned sonyVendor = 0x054C;
struct menuButtons {
    unsigned back, start;
};
constexpr menuButtons xboxLayout{6, 7};
constexpr menuButtons sonyLayout{8, 9};

// The bound keeps the shift inside the 32-bit mask. For example, buttons = 0b101 makes down(pad,
// 2) true and down(pad, 1) false.
bool down(const padState& pad, unsigned button) {
    return button < 32 && (pad.buttons >> button & 1u) != 0;
}

// A disconnected slot returns the default state, whose `connected` is false, so padKeys gives no
// keys for it. A missing axis reads as 0, and at most 32 buttons are read to fit the mask.
padState readPad(unsigned id) {
    padState pad;
    if (!sf::Joystick::isConnected(id))
        return pad;
    pad.connected = true;
    pad.vendorId = sf::Joystick::getIdentification(id).vendorId;
    auto axis = [id](sf::Joystick::Axis a) {
        return sf::Joystick::hasAxis(id, a) ? sf::Joystick::getAxisPosition(id, a) : 0.f;
    };
    pad.x = axis(sf::Joystick::X);
    pad.y = axis(sf::Joystick::Y);
    pad.povX = axis(sf::Joystick::PovX);
    pad.povY = axis(sf::Joystick::PovY);
    const unsigned buttons = std::min(sf::Joystick::getButtonCount(id), 32u);
    for (unsigned b = 0; b < buttons; ++b)
        if (sf::Joystick::isButtonPressed(id, b))
            pad.buttons |= 1u << b;
    return pad;
}

// Joins the keys of every joystick slot, so two pads holding the same key give it only once.
std::set<sf::Keyboard::Key> allPadKeys() {
    std::set<sf::Keyboard::Key> keys;
    for (unsigned id = 0; id < sf::Joystick::Count; ++id) {
        const std::set<sf::Keyboard::Key> k = padKeys(readPad(id));
        keys.insert(k.begin(), k.end());
    }
    return keys;
}

// These events only trigger a fresh read of all pads; pollEvent never hands them to its caller.
bool isPadEvent(sf::Event::EventType type) {
    return type == sf::Event::JoystickButtonPressed || type == sf::Event::JoystickButtonReleased ||
           type == sf::Event::JoystickMoved || type == sf::Event::JoystickConnected ||
           type == sf::Event::JoystickDisconnected;
}

} // namespace

// The thresholds are strict: x = -60 gives Left, while x = -50 gives nothing. The stick and the
// d-pad are combined with or. On Linux, povY = -100 times padUp -1 gives 100, which is above 50,
// so Up.
std::set<sf::Keyboard::Key> padKeys(const padState& pad) {
    std::set<sf::Keyboard::Key> keys;
    if (!pad.connected)
        return keys;
    if (pad.x < -padThreshold || pad.povX < -padThreshold)
        keys.insert(sf::Keyboard::Left);
    if (pad.x > padThreshold || pad.povX > padThreshold)
        keys.insert(sf::Keyboard::Right);
    if (pad.y < -padThreshold || pad.povY * padUp > padThreshold || down(pad, jumpButton))
        keys.insert(sf::Keyboard::Up);
    // Play has no use for Down, but every menu moves down with it.
    if (pad.y > padThreshold || pad.povY * padUp < -padThreshold)
        keys.insert(sf::Keyboard::Down);
    for (unsigned b = jumpButton + 1; b < faceButtons; ++b)
        if (down(pad, b))
            keys.insert(sf::Keyboard::Space);
    // The layout is chosen per pad, so a Sony pad and another pad can be mixed.
    const menuButtons layout = pad.vendorId == sonyVendor ? sonyLayout : xboxLayout;
    if (down(pad, layout.back))
        keys.insert(sf::Keyboard::R);
    if (down(pad, layout.start))
        keys.insert(sf::Keyboard::Escape);
    return keys;
}

// A key is pressed only when it is new in `now` compared with `seen` and was not already held; it
// is released only when it was held. `seen` is updated even without focus. So a button held
// through a focus loss, whose held entry loseFocus cleared, stays in `seen` and makes no press
// when the focus returns. Its release finds nothing in `held` and makes no event, and only a new
// press counts.
std::vector<sf::Event> padKeyboard::update(const std::set<sf::Keyboard::Key>& now, bool focused) {
    std::vector<sf::Event> events;
    if (focused) {
        for (sf::Keyboard::Key k : now)
            if (!seen.count(k) && held.insert(k).second)
                events.push_back(keyPressed(k));
        for (sf::Keyboard::Key k : seen)
            if (!now.count(k) && held.erase(k))
                events.push_back(keyReleased(k));
    }
    seen = now;
    return events;
}

// A key pressed and released within one frame becomes a tap, which isHeld reports until nextFrame.
void keyTaps::released(sf::Keyboard::Key key) {
    down.erase(key);
    if (pressedThisFrame.count(key))
        tapped.insert(key);
}

void keyTaps::nextFrame() {
    pressedThisFrame.clear();
    tapped.clear();
}

// Clearing `down` means a key released while the window had no focus does not keep later presses
// from counting as new.
void keyTaps::forget() {
    down.clear();
    nextFrame();
}

// The first call after a poll that returned false starts a frame and ends the last frame's taps.
// Queued pad events are delivered before any new window event. Pad events and F11 are consumed
// here and never returned to the caller.
bool windowSource::pollEvent(sf::Event& event) {
    sf::RenderWindow& screen = registry().screen;
    if (drained) {
        drained = false;
        taps.nextFrame();
    }
    for (;;) {
        if (!padEvents.empty()) {
            event = padEvents.front();
            padEvents.pop_front();
            // Pad key events go through tap tracking too; their held state lives in `pads`, not in
            // `held`.
            noteTap(event);
            return true;
        }
        if (!screen.pollEvent(event)) {
            drained = true;
            return false;
        }
        if (isPadEvent(event.type)) {
            // Every pad event re-reads all pads, so several pad events in one drain produce only
            // the changes not already seen.
            for (const sf::Event& e : pads.update(allPadKeys(), focused))
                padEvents.push_back(e);
            continue;
        }
        const sf::Vector2u size = screen.getSize();
        switch (event.type) {
        case sf::Event::KeyPressed:
        case sf::Event::KeyReleased:
            if (event.key.code == sf::Keyboard::F11) {
                if (event.type == sf::Event::KeyPressed) {
                    display::toggleFullscreen();
                    // The new window starts with the focus and no key down.
                    held.clear();
                    taps.forget();
                    pads.loseFocus();
                    focused = true;
                }
                // Both the press and the release of F11 are swallowed.
                continue;
            }
            if (event.type == sf::Event::KeyPressed)
                held.insert(event.key.code);
            else
                held.erase(event.key.code);
            noteTap(event);
            break;
        case sf::Event::LostFocus:
            // The focus loss releases the keyboard keys, the taps and the pad keys, and the event
            // itself still reaches the caller.
            held.clear();
            taps.forget();
            pads.loseFocus();
            focused = false;
            break;
        case sf::Event::GainedFocus:
            focused = true;
            break;
        case sf::Event::Resized:
            display::windowResized();
            break;
        case sf::Event::MouseMoved: {
            const sf::Vector2i p =
                display::toPicture(event.mouseMove.x, event.mouseMove.y, size.x, size.y);
            event.mouseMove.x = p.x;
            event.mouseMove.y = p.y;
            // The stored position is the converted one, matching what the caller receives.
            mouse = p;
            break;
        }
        case sf::Event::MouseButtonPressed:
        case sf::Event::MouseButtonReleased: {
            const sf::Vector2i p =
                display::toPicture(event.mouseButton.x, event.mouseButton.y, size.x, size.y);
            event.mouseButton.x = p.x;
            event.mouseButton.y = p.y;
            mouse = p;
            break;
        }
        default:
            break;
        }
        return true;
    }
}

// The pad keys are the game's own keys, so through isKeyDown a pad key matches only when the
// caller asks for that same key.
bool windowSource::isKeyDown(sf::Keyboard::Key key) const {
    return held.count(key) != 0 || pads.isKeyDown(key) || taps.isHeld(key);
}

// Keyboard keys and taps are checked on the player's bound key, and pads on the game key. For
// example, with Up bound to W, either W on the keyboard or the pad's Up counts.
bool windowSource::isGameKeyDown(sf::Keyboard::Key key) const {
    const sf::Keyboard::Key bound = playerKey(key);
    return held.count(bound) != 0 || taps.isHeld(bound) || pads.isKeyDown(key);
}

namespace {
// This map is shared by every source and is read through playerKey.
std::map<sf::Keyboard::Key, sf::Keyboard::Key> keyMap;
} // namespace

void setKeyMap(std::map<sf::Keyboard::Key, sf::Keyboard::Key> gameToPlayer) {
    keyMap = std::move(gameToPlayer);
}

// An unmapped key stands for itself: with an empty map, Left gives Left.
sf::Keyboard::Key playerKey(sf::Keyboard::Key gameKey) {
    const auto found = keyMap.find(gameKey);
    return found == keyMap.end() ? gameKey : found->second;
}

// The default for other sources: a scripted frame holds the player's keys, so the game key is
// translated first.
bool source::isGameKeyDown(sf::Keyboard::Key key) const {
    return isKeyDown(playerKey(key));
}

void windowSource::noteTap(const sf::Event& event) {
    if (event.type == sf::Event::KeyPressed)
        taps.pressed(event.key.code);
    else if (event.type == sf::Event::KeyReleased)
        taps.released(event.key.code);
}

// The first call after draining loads the next scripted frame, or an empty frame once the script
// is used up. Focus and mouse follow the events as they are delivered; mouse positions are taken
// as given, with no conversion.
bool scriptedSource::pollEvent(sf::Event& event) {
    if (drained) {
        drained = false;
        nextEvent = 0;
        if (frames.empty()) {
            current = scriptedFrame();
        } else {
            current = std::move(frames.front());
            frames.pop_front();
        }
    }
    if (nextEvent < current.events.size()) {
        event = current.events[nextEvent++];
        if (event.type == sf::Event::LostFocus)
            focused = false;
        else if (event.type == sf::Event::GainedFocus)
            focused = true;
        else if (event.type == sf::Event::MouseMoved)
            mouse = {event.mouseMove.x, event.mouseMove.y};
        else if (event.type == sf::Event::MouseButtonPressed)
            mouse = {event.mouseButton.x, event.mouseButton.y};
        return true;
    }
    // Marks the frame drained, so the next call moves on; exhausted() becomes true once no frames
    // remain as well.
    drained = true;
    return false;
}

// Held keys come only from the current frame's `held` set; key events in the script do not change
// them.
bool scriptedSource::isKeyDown(sf::Keyboard::Key key) const {
    return current.held.count(key) != 0;
}

namespace {
// The window source is the default, and setSource never leaves activeSource null.
windowSource windowInput;
source* activeSource = &windowInput;
} // namespace

void setSource(source* replacement) {
    activeSource = replacement ? replacement : &windowInput;
}
source& active() {
    return *activeSource;
}

// The event is value-initialised, so every field the helper does not set is zero.
sf::Event keyPressed(sf::Keyboard::Key key) {
    sf::Event e{};
    e.type = sf::Event::KeyPressed;
    e.key.code = key;
    return e;
}

sf::Event keyReleased(sf::Keyboard::Key key) {
    // Built from keyPressed, so it carries the same key code and differs only in type.
    sf::Event e = keyPressed(key);
    e.type = sf::Event::KeyReleased;
    return e;
}

sf::Event closed() {
    sf::Event e{};
    e.type = sf::Event::Closed;
    return e;
}

sf::Event textEntered(sf::Uint32 unicode) {
    sf::Event e{};
    e.type = sf::Event::TextEntered;
    e.text.unicode = unicode;
    return e;
}

sf::Event focusLost() {
    sf::Event e{};
    e.type = sf::Event::LostFocus;
    return e;
}

sf::Event focusGained() {
    sf::Event e{};
    e.type = sf::Event::GainedFocus;
    return e;
}

sf::Event mouseMoved(int x, int y) {
    sf::Event e{};
    e.type = sf::Event::MouseMoved;
    e.mouseMove.x = x;
    e.mouseMove.y = y;
    return e;
}

// The button is always the left one.
sf::Event mouseButtonPressed(int x, int y) {
    sf::Event e{};
    e.type = sf::Event::MouseButtonPressed;
    e.mouseButton.button = sf::Mouse::Left;
    e.mouseButton.x = x;
    e.mouseButton.y = y;
    return e;
}

} // namespace input
