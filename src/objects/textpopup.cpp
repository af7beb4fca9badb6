/*
 * Builds modal text boxes from a fixed table of box types, each with an opening zone and pages of
 * translation keys that are translated on construction. show takes over the loop: it captures the
 * pending frame as a backdrop, then each frame redraws the backdrop and the box, slides the box up
 * through the shared ydecal, and reads input to turn pages. drawAux places the box at ydecal, so
 * ydecal must be set before drawing.
 */
#include "objects/textpopup.h"

#include "shell/display.h"
#include "shell/font.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "text/translation.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <optional>

int ydecal = 0;

namespace {

// A type's opening area and its pages, each page a list of translation keys, one per line.
struct boxType {
    rectangle zone;
    std::vector<std::vector<const wchar_t*>> pages;
};

// Indexed by box type, the number that level files give; built once, on first call.
const std::vector<boxType>& boxTypes() {
    static const std::vector<boxType> types = {
        {rectangle(320, 336, 256, 160), {{L"arbret11", L"arbret12", L"arbret13", L"arbret14"}}},
        {rectangle(576, 608, 448, 160), {{L"arbret21"}, {L"arbret22"}}},
        // Opened by the light of the tree, never by walking into it.
        {rectangle(0, 32, 32, 0),
         {{L"arbret31", L"arbret32"},
          {L"arbret41", L"arbret42"},
          {L"arbret51", L"arbret52", L"arbret53", L"arbret54"},
          {L"arbret61", L"arbret62", L"arbret63", L"arbret64", L"arbret65"},
          {L"arbret71", L"arbret72", L"arbret73", L"arbret74", L"arbret75"},
          {L"arbret81", L"arbret82", L"arbret83"},
          {L"arbret91", L"arbret92", L"arbret93"},
          {L"arbret101", L"arbret102", L"arbret103", L"arbret104", L"arbret105"},
          {L"arbret111", L"arbret112"}}},
        {rectangle(1408, 1536, 480, 32),
         {{L"instruction1", L"instruction2", L"instruction3", L"instruction4", L"instruction5"},
          {L"instruction6", L"instruction7", L"instruction8"}}},
    };
    return types;
}

} // namespace

int textpopupTypeCount() {
    return static_cast<int>(boxTypes().size());
}

namespace {

// A type outside the table gets an empty box: no lines are drawn, and the first accepted press
// closes it, since page 1 already reaches pageCount 0.
const boxType& boxOfType(int type) {
    static const boxType none{rectangle(0, 32, 32, 0), {}};
    if (type < 0 || type >= textpopupTypeCount())
        return none;
    return boxTypes()[static_cast<std::size_t>(type)];
}

// The box slides in from here and comes to rest at restingOffset.
constexpr int hiddenOffset = 640;
constexpr int restingOffset = 100;
// From 640 the offset goes to 586, then 537 and on; truncating the sum rounds toward 100, so 101
// becomes 100 and the box settles exactly at rest.
constexpr double slideFraction = 10; // a tenth of the remaining distance each frame
// A page stays up this many frames before a press may turn it.
constexpr int framesBeforeTurning = 10;

// Box geometry, relative to the view and the slide offset.
constexpr float boxLeft = 128;
constexpr float boxRight = 512;
constexpr float boxTop = 96;
constexpr float boxBottom = 480;
constexpr float borderRadius = 25;
constexpr float innerRadius = 15;
constexpr float lineMargin = 5;
constexpr float lineHeight = 40;
constexpr float hintLeftOfRight = 128;
constexpr float hintAboveBottom = 135;
const sf::Color borderColour(3, 3, 3, 255);

void fillRect(sf::RenderTarget& window, float x1, float y1, float x2, float y2, sf::Color c) {
    sf::RectangleShape shape(sf::Vector2f(x2 - x1, y2 - y1));
    shape.setPosition(x1, y1);
    shape.setFillColor(c);
    window.draw(shape);
}

void fillCircle(sf::RenderTarget& window, float x, float y, float radius, sf::Color c) {
    sf::CircleShape shape(radius);
    shape.setOrigin(radius, radius);
    shape.setPosition(x, y);
    shape.setFillColor(c);
    window.draw(shape);
}

sf::Vector2f viewTopLeft(const sf::RenderTarget& window) {
    const sf::View& v = window.getView();
    return v.getCenter() - v.getSize() / 2.f;
}

bool turnsPage(const sf::Event& e) {
    return (e.type == sf::Event::KeyPressed && e.key.code == sf::Keyboard::Space) ||
           e.type == sf::Event::MouseButtonPressed;
}

} // namespace

textpopup::textpopup(int type) {
    const boxType& b = boxOfType(type);
    zone = b.zone;
    for (const auto& keys : b.pages) {
        std::vector<std::wstring> lines;
        for (const wchar_t* key : keys)
            lines.push_back(tr(key));
        pages.push_back(std::move(lines));
    }
    pageCount = static_cast<int>(pages.size());
    text.setCharacterSize(textSize);
    useImage(hint, &ressources::img_decorSpace);
}

bool textpopup::show(sf::RenderWindow* window) {
    sf::Clock clock;
    ydecal = hiddenOffset;
    sf::Event event;
    // Discards events queued before the box opened, so the press that led here cannot turn the
    // first page.
    while (input::pollEvent(event)) {
    }
    // The frame drawn so far, not yet shown, is the still picture under the box, at the place of
    // the level's view.
    // Made only with a window: a texture opens the display.
    std::optional<sf::Texture> still;
    sf::Sprite backdrop;
    // Without a window nothing is captured, and the empty backdrop is never drawn.
    if (window) {
        still = display::capturePicture(*window);
        backdrop.setTexture(*still, true);
        const sf::View& v = window->getView();
        // Scaled by view size over picture size, a picture of pictureWidth by pictureHeight covers
        // the whole view.
        backdrop.setScale(v.getSize().x / display::pictureWidth,
                          v.getSize().y / display::pictureHeight);
        backdrop.setPosition(viewTopLeft(*window));
    }
    // Cleared on each opening, so an earlier Escape does not linger.
    escaped = false;
    int page = 0;
    int shown = 0; // frames the current page has been up
    for (;;) {
        if (window) {
            window->draw(backdrop);
            drawAux(*window, page);
            display::show(*window);
            pacing::waitRestOfFrame(clock);
        }
        ++shown;
        ydecal = static_cast<int>(ydecal + (restingOffset - ydecal) / slideFraction);
        while (input::pollEvent(event)) {
            // Set from every event, but a true value returns at once, so after a normal return it
            // is false.
            escaped = event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape;
            if (event.type == sf::Event::Closed || escaped)
                return false;
            // Presses in a page's first ten frames are ignored; because shown returns to 0 on a
            // turn, a second press in the same batch of events cannot skip a page.
            if (shown <= framesBeforeTurning || !turnsPage(event))
                continue;
            ++page;
            // Each new page slides in again from below.
            ydecal = hiddenOffset;
            if (page >= pageCount)
                return true;
            shown = 0;
        }
        // A script that has run out would hold the box open for ever.
        if (input::exhausted())
            return true;
    }
}

void textpopup::drawAux(sf::RenderTarget& window, int page) const {
    const sf::Vector2f view = viewTopLeft(window);
    // Edges are truncated to whole pixels, so all the box's shapes share integer edges.
    const float L = static_cast<float>(static_cast<int>(view.x + boxLeft));
    const float R = static_cast<float>(static_cast<int>(view.x + boxRight));
    const float T = static_cast<float>(static_cast<int>(ydecal + boxTop + view.y));
    const float B = static_cast<float>(static_cast<int>(ydecal + boxBottom + view.y));

    // A white box with rounded corners inside a dark rounded border.
    fillRect(window, L, T - borderRadius, R, B + borderRadius, borderColour);
    // The two crossing rectangles and the radius-25 corner discs make a dark rounded rectangle
    // reaching 25 pixels past L, R, T and B; the white pass repeats it with radius 15, leaving a
    // 10-pixel border.
    fillRect(window, L - borderRadius, T, R + borderRadius, B, borderColour);
    const sf::Vector2f corners[] = {{L, T}, {R, T}, {R, B}, {L, B}};
    for (const sf::Vector2f& c : corners) {
        fillCircle(window, c.x, c.y, borderRadius, borderColour);
        fillCircle(window, c.x, c.y, innerRadius, sf::Color::White);
    }
    fillRect(window, L, T - innerRadius, R, B + innerRadius, sf::Color::White);
    fillRect(window, L - innerRadius, T, R + innerRadius, B, sf::Color::White);

    // An out-of-range page draws only the empty box and the hint.
    if (page >= 0 && page < pageCount) {
        sf::Text text = this->text;
        text.setFont(gameFont());
        text.setFillColor(borderColour);
        const std::vector<std::wstring>& lines = pages[page];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Line i starts 5 pixels in and 40 i pixels down: the third line, i = 2, is at T + 85.
            text.setPosition(L + lineMargin, T + lineMargin + lineHeight * i);
            text.setString(displayString(lines[i]));
            window.draw(text);
        }
    }
    sf::Sprite hint = this->hint;
    hint.setPosition(R - hintLeftOfRight, B - hintAboveBottom);
    window.draw(hint);
}
