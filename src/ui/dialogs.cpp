/*
 * Runs the modal dialogs over a frozen copy of the caller's unshown frame. popup() waits for a
 * press, question() waits for a left click on yes or no, and getName() collects an ASCII name.
 * Each captures the back buffer into a backdrop, then loops: it polls events and redraws the
 * backdrop, the veil, its box or input frame and its texts, showing and pacing every frame.
 * answerZonesFor() and answerAt() turn the box's constants and the answer labels' sizes into the
 * click areas that question() tests the pointer against. popup() and question() drop queued events
 * first; getName() keeps them.
 */
#include "ui/dialogs.h"

#include "save/sauvegarde.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "text/translation.h"
#include "ui/uiText.h"

#include <SFML/Graphics/RectangleShape.hpp>

namespace {

// The colour of answers not under the pointer, and of the name prompt before the first letter.
const sf::Color grey(100, 100, 100);
// The box of `question` and `popup`, centred in the window.
constexpr float boxLeft = 128, boxTop = 96, boxRight = 512, boxBottom = 384;
constexpr float answerInset = 10;
constexpr float nameLabelY = 225;
const sf::Vector2f inputFramePosition(160, 208);

constexpr double popupPeriod = 0.05;
constexpr double questionPeriod = 0.1;
constexpr double namePeriod = 1.0 / 30.0;

// What the caller has drawn so far in its frame, taken from the back buffer.
class backdrop {
  public:
    // The capture is made once per dialog; passing true sizes the sprite's rectangle to the whole
    // texture.
    explicit backdrop(const sf::RenderWindow& window) : texture(display::capturePicture(window)) {
        sprite.setTexture(texture, true);
    }
    void draw(sf::RenderTarget& target) const { target.draw(sprite); }

  private:
    sf::Texture texture;
    sf::Sprite sprite;
};

sf::RectangleShape veil() {
    sf::RectangleShape shape(sf::Vector2f(640, 480));
    // Alpha 1 of 255, drawn over a backdrop redrawn every frame, so it never builds up into
    // darkness.
    shape.setFillColor(sf::Color(0, 0, 0, 1));
    return shape;
}

sf::RectangleShape box() {
    // 384 by 288 pixels, from (128, 96).
    sf::RectangleShape shape(sf::Vector2f(boxRight - boxLeft, boxBottom - boxTop));
    shape.setPosition(boxLeft, boxTop);
    shape.setFillColor(sf::Color::White);
    return shape;
}

// Centred, its bottom edge on the window's middle line.
sf::Text message(const std::wstring& text) {
    sf::Text drawable = uiText(text);
    drawable.setPosition(320 - textWidth(drawable) / 2, 240 - textHeight(drawable));
    return drawable;
}

void discardPendingEvents() {
    sf::Event event;
    while (input::pollEvent(event)) {
    }
}

bool isLeftPress(const sf::Event& event) {
    return event.type == sf::Event::MouseButtonPressed &&
           event.mouseButton.button == sf::Mouse::Left;
}

} // namespace

// Each zone reaches one inset past its label. With a yes label 40 by 20 and a no label 50 wide:
// bandTop = 384 - 20 - 20 = 344, yesRight = 40 + 128 + 20 = 188 and noLeft = 512 - 20 - 50 = 442.
// The labels themselves span x 138 to 178 and 452 to 502, with their tops at 354.
answerZones answerZonesFor(float yesWidth, float yesHeight, float noWidth) {
    return {static_cast<int>(boxBottom - 2 * answerInset - yesHeight),
            static_cast<int>(yesWidth + boxLeft + 2 * answerInset),
            static_cast<int>(boxRight - 2 * answerInset - noWidth)};
}

answer answerAt(const answerZones& zones, int x, int y) {
    // Only the answer band counts: y from bandTop to 384 and x from 128 to 512, both ends
    // included.
    if (y < zones.bandTop || y > boxBottom || x <= boxLeft - 1 || x > boxRight)
        return answer::none;
    // Yes is tested first, so it wins wherever the two zones overlap; a point between them answers
    // nothing.
    if (x <= zones.yesRight)
        return answer::yes;
    if (x >= zones.noLeft)
        return answer::no;
    return answer::none;
}

bool popup(sf::RenderWindow& screen, std::wstring text, unsigned size) {
    const sf::RectangleShape shade = veil(), frame = box();
    sf::Text shown = message(text);
    // At the menus' size the message keeps message()'s placement. At any other size it is wrapped
    // to the box less two insets (364 px) and centred vertically on y = 240 instead of resting on
    // it.
    if (size != textSize) {
        shown = wrappedText(text, boxRight - boxLeft - 2 * answerInset, size);
        shown.setPosition(320 - textWidth(shown) / 2, 240 - textHeight(shown) / 2);
    }
    // Discarded before the capture, so a press made before the popup cannot dismiss it at once.
    discardPendingEvents();
    const backdrop still(screen);
    sf::Clock clock;
    for (;;) {
        sf::Event event;
        if (input::pollEvent(event)) {
            if (event.type == sf::Event::Closed)
                return false;
            if (event.type == sf::Event::KeyPressed || isLeftPress(event))
                return true;
            // Ignored events skip the drawing, so the whole queue is read before each frame is
            // drawn.
            continue;
        }
        still.draw(screen);
        screen.draw(shade);
        screen.draw(frame);
        screen.draw(shown);
        display::show(screen);
        pacing::waitRestOfFrame(clock, popupPeriod);
    }
}

std::optional<bool> question(sf::RenderWindow& screen, std::wstring text, std::wstring yesText,
                             std::wstring noText) {
    const sf::RectangleShape shade = veil(), frame = box();
    const sf::Text shown = message(text);
    sf::Text yes = uiText(yesText), no = uiText(noText);
    // Yes sits in the box's bottom-left corner and no in its bottom-right, each one inset from the
    // edges.
    yes.setPosition(boxLeft + answerInset, boxBottom - textHeight(yes) - answerInset);
    no.setPosition(boxRight - textWidth(no) - answerInset,
                   boxBottom - textHeight(no) - answerInset);
    const answerZones zones = answerZonesFor(textWidth(yes), textHeight(yes), textWidth(no));

    discardPendingEvents();
    const backdrop still(screen);
    // Starts outside the box, so nothing is highlighted or answered until the mouse has moved. A
    // click is judged at the last MouseMoved position, not at the click's own coordinates.
    sf::Vector2i pointer(0, 0);
    bool clicked = false;
    sf::Clock clock;
    for (;;) {
        sf::Event event;
        while (input::pollEvent(event)) {
            if (event.type == sf::Event::MouseMoved)
                pointer = {event.mouseMove.x, event.mouseMove.y};
            else if (isLeftPress(event))
                clicked = true;
            else if (event.type == sf::Event::Closed)
                return std::nullopt;
        }
        still.draw(screen);
        screen.draw(shade);
        screen.draw(frame);
        screen.draw(shown);
        screen.draw(yes);
        screen.draw(no);
        // Coloured after drawing: the answer under the pointer shows black from the next frame.
        yes.setFillColor(grey);
        no.setFillColor(grey);
        // Checked once per frame, after drawing; a click over an answer returns before that frame
        // is shown.
        switch (answerAt(zones, pointer.x, pointer.y)) {
        case answer::yes:
            yes.setFillColor(sf::Color::Black);
            if (clicked)
                return true;
            break;
        case answer::no:
            no.setFillColor(sf::Color::Black);
            if (clicked)
                return false;
            break;
        case answer::none:
            break;
        }
        display::show(screen);
        pacing::waitRestOfFrame(clock, questionPeriod);
        // A click over neither answer is forgotten here, so it cannot take effect when the pointer
        // later moves onto one.
        clicked = false;
    }
}

std::optional<std::string> getName(sf::RenderWindow& screen, const wchar_t* promptKey) {
    // Until the first letter the label shows the prompt in grey; the first letter replaces it with
    // the name in black.
    sf::Text label = uiText(tr(promptKey), grey);
    // Re-centred after every text event, because the label's width changes with its string.
    auto centre = [&label] { label.setPosition(320 - textWidth(label) / 2, nameLabelY); };
    centre();
    sf::Sprite inputFrame(registry().img_cadreInput);
    inputFrame.setPosition(inputFramePosition);
    const sf::RectangleShape shade = veil();
    // Unlike popup() and question(), nothing is discarded first: text already queued goes into the
    // name.
    const backdrop still(screen);

    std::string name;
    bool entered = false;
    sf::Clock clock;
    while (!entered) {
        sf::Event event;
        while (input::pollEvent(event)) {
            if (event.type == sf::Event::Closed)
                return std::nullopt;
            if (event.type != sf::Event::TextEntered)
                continue;
            const sf::Uint32 code = event.text.unicode;
            // Backspace removes the last byte; since only ASCII is stored, that is always a whole
            // character.
            if (code == '\b') {
                // On an empty name the prompt stays until the first letter.
                if (!name.empty()) {
                    name.pop_back();
                    label.setString(name);
                }
            } else if (code == '\r' || code == '\n') {
                // A line feed would split the name's record in the save file: it ends the entry
                // like Enter. Letters typed after it in the same frame still count.
                entered = true;
            } else if (code <= 127 && textWidth(label) < nameWidthLimit &&
                       name.size() < nameLimit) {
                // Codes up to 127 fit in one byte, so the cast keeps the character whole.
                name += static_cast<char>(code);
                label.setString(name);
                label.setFillColor(sf::Color::Black);
            }
            centre();
        }
        still.draw(screen);
        screen.draw(shade);
        screen.draw(inputFrame);
        screen.draw(label);
        display::show(screen);
        pacing::waitRestOfFrame(clock, namePeriod);
    }
    // Enter on an empty entry returns an empty string.
    return name;
}
