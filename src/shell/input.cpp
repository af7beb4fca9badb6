#include "shell/input.h"

#include "shell/ressources.h"

namespace input {

bool windowSource::pollEvent(sf::Event& event) {
    if (!screen.pollEvent(event))
        return false;
    switch (event.type) {
    case sf::Event::KeyPressed:
        held.insert(event.key.code);
        break;
    case sf::Event::KeyReleased:
        held.erase(event.key.code);
        break;
    case sf::Event::LostFocus:
        held.clear();
        break;
    case sf::Event::MouseMoved:
        mouse = {event.mouseMove.x, event.mouseMove.y};
        break;
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased:
        mouse = {event.mouseButton.x, event.mouseButton.y};
        break;
    default:
        break;
    }
    return true;
}

bool windowSource::isKeyDown(sf::Keyboard::Key key) const { return held.count(key) != 0; }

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
        if (event.type == sf::Event::MouseMoved)
            mouse = {event.mouseMove.x, event.mouseMove.y};
        else if (event.type == sf::Event::MouseButtonPressed)
            mouse = {event.mouseButton.x, event.mouseButton.y};
        return true;
    }
    drained = true;
    return false;
}

bool scriptedSource::isKeyDown(sf::Keyboard::Key key) const { return current.held.count(key) != 0; }

namespace {
windowSource windowInput;
source* activeSource = &windowInput;
} // namespace

void setSource(source* replacement) { activeSource = replacement ? replacement : &windowInput; }
source& active() { return *activeSource; }

sf::Event keyPressed(sf::Keyboard::Key key) {
    sf::Event e{};
    e.type = sf::Event::KeyPressed;
    e.key.code = key;
    return e;
}

sf::Event keyReleased(sf::Keyboard::Key key) {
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

sf::Event mouseMoved(int x, int y) {
    sf::Event e{};
    e.type = sf::Event::MouseMoved;
    e.mouseMove.x = x;
    e.mouseMove.y = y;
    return e;
}

sf::Event mouseButtonPressed(int x, int y) {
    sf::Event e{};
    e.type = sf::Event::MouseButtonPressed;
    e.mouseButton.button = sf::Mouse::Left;
    e.mouseButton.x = x;
    e.mouseButton.y = y;
    return e;
}

} // namespace input
