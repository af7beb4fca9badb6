/*
 * Plays the story: five pages laid side by side one window width apart. A damped spring,
 * introScroll, scrolls them and is pulled one page further by each accepted press. intro() builds
 * each page's text from its keys, plus a hint line for each page. Each frame it collects presses,
 * steps the scroll, places every page and hint by the scroll position, clears to
 * introBackground()'s blended colour and draws, pacing at 60 frames a second. It returns after
 * showing the frame on which the scroll passed the last page.
 */
#include "ui/intro.h"

#include "shell/display.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "text/translation.h"
#include "ui/uiText.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int pageCount = 5;
constexpr int pageWidth = 640;
constexpr float pageLeft = 30;
constexpr float pageTop = 10;
// 90 frames: 1.5 s at the intro's pace.
constexpr int pressCooldown = 90;
// The last page has gone once the scroll passes this (the spring never reaches 3200 before).
constexpr float endPosition = 3136;
constexpr float springStiffness = 1000; // pixels of distance per pixel of speed gained
constexpr double springDamping = 0.955;
constexpr double introPeriod = 1.0 / 60.0;
// How to go on, at the foot of each page and scrolling with it.
constexpr float hintTop = 440;
const sf::Color hintColour(255, 255, 255, 190);

// One colour per page, and black after the last.
const sf::Color pageColours[pageCount + 1] = {{100, 100, 100}, {0, 100, 200}, {200, 0, 0},
                                              {100, 100, 0},   {0, 100, 100}, {0, 0, 0}};

// The keys of each page, shown one per line.
const std::vector<std::vector<const wchar_t*>> pageKeys = {
    {L"intro11", L"intro12", L"intro13", L"intro14"},
    {L"intro21", L"intro22", L"intro23", L"intro24"},
    {L"intro31", L"intro32", L"intro33", L"intro34"},
    {L"intro41", L"intro42", L"intro43", L"intro44", L"intro45"},
    {L"intro51", L"intro52", L"intro53", L"intro54"}};

} // namespace

bool introScroll::step(bool pressed) {
    // Counted down before the press is tested. The first cooldown of 10 lets a press count from
    // the tenth frame on; after an accepted press, the next one counts 90 frames later.
    if (cooldown > 0)
        --cooldown;
    if (pressed && cooldown == 0) {
        ++pages;
        cooldown = pressCooldown;
    }
    // Five accepted presses set the target to 3200, past endPosition.
    const float target = static_cast<float>(pageWidth * pages);
    // Two half steps per frame. From rest with target 640: speed = (640 / 1000 + 0) * 0.955 =
    // 0.611; then speed = ((640 - 0.611) / 1000 + 0.611) * 0.955 = 1.194, leaving the position at
    // 1.806.
    for (int half = 0; half < 2; ++half) {
        speed = static_cast<float>(((target - position) / springStiffness + speed) * springDamping);
        position += speed;
    }
    return position > endPosition;
}

sf::Color introBackground(float position) {
    // Clamped: past the last page (or before the first) the colour holds.
    const int page = std::clamp(static_cast<int>(position / pageWidth), 0, pageCount);
    // For example, position 960 gives page 1 and into 320, halfway from (0, 100, 200) to (200, 0,
    // 0); blend() then gives (100, 50, 100).
    const int into = std::clamp(static_cast<int>(position - pageWidth * page), 0, pageWidth);
    const sf::Color from = pageColours[page];
    const sf::Color to = pageColours[std::min(page + 1, pageCount)];
    auto blend = [into](sf::Uint8 a, sf::Uint8 b) {
        return static_cast<sf::Uint8>((b * into + a * (pageWidth - into)) / pageWidth);
    };
    return sf::Color(blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b));
}

bool intro(sf::RenderWindow& screen) {
    std::vector<sf::Text> pages;
    for (const auto& keys : pageKeys) {
        std::wstring text;
        for (std::size_t line = 0; line < keys.size(); ++line)
            text += (line > 0 ? L"\n" : L"") + tr(keys[line]);
        pages.push_back(uiText(text, sf::Color::White));
    }
    std::vector<sf::Text> hints;
    for (int k = 0; k < pageCount; ++k) {
        // The hint on every page but the last says introNext; the last page's says introStart.
        hints.push_back(uiText(tr(k + 1 < pageCount ? L"introNext" : L"introStart"), hintColour));
        hints.back().setCharacterSize(introHintSize);
    }
    introScroll scroll;
    sf::Clock clock;
    for (;;) {
        bool pressed = false;
        sf::Event event;
        while (input::pollEvent(event)) {
            if (event.type == sf::Event::Closed)
                return false;
            if (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape)
                return true;
            // Escape was handled above; any other key or mouse button counts as a press, and
            // several in one frame count once.
            if (event.type == sf::Event::KeyPressed || event.type == sf::Event::MouseButtonPressed)
                pressed = true;
        }
        // Stepped before placing the pages, so the frame drawn shows the new position.
        const bool finished = scroll.step(pressed);
        for (int k = 0; k < pageCount; ++k) {
            // Page k is drawn at x = 30 - position + 640k; its hint is centred within the page's
            // 640 px.
            pages[k].setPosition(pageLeft - scroll.position + pageWidth * k, pageTop);
            hints[k].setPosition(
                (pageWidth - textWidth(hints[k])) / 2 - scroll.position + pageWidth * k, hintTop);
        }
        screen.clear(introBackground(scroll.position));
        for (const sf::Text& page : pages)
            screen.draw(page);
        for (const sf::Text& hint : hints)
            screen.draw(hint);
        display::show(screen);
        pacing::waitRestOfFrame(clock, introPeriod);
        // Checked after the show, so the frame that crossed the end is still seen.
        if (finished)
            return true;
    }
}
