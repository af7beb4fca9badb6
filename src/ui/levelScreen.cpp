#include "ui/levelScreen.h"

#include "shell/display.h"
#include "shell/font.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "text/translation.h"
#include "ui/mainScreen.h"
#include "ui/uiText.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/System/Clock.hpp>

#include <optional>

namespace {

using namespace levelLayout;

const sf::Color tileOpen(50, 100, 150);
const sf::Color tileChosen(90, 160, 220);
const sf::Color tileDone(40, 120, 90);
const sf::Color tileLocked(120, 120, 120);
const sf::Color headingBand(30, 60, 100);
constexpr float outline = 3;
constexpr float headingTop = 8, headingHeight = 44;
constexpr float infoTop = 410;

sf::Vector2f tilePosition(std::size_t i) {
    const auto column = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
    return {tilesLeft + column * (tileWidth + gapX), tilesTop + row * (tileHeight + gapY)};
}

sf::Text sized(const std::wstring& text, unsigned size) {
    sf::Text t = uiText(text, sf::Color::White);
    t.setCharacterSize(size);
    return t;
}

void drawBand(sf::RenderTarget& screen, sf::FloatRect box, sf::Color fill) {
    sf::RectangleShape band(sf::Vector2f(box.width, box.height));
    band.setPosition(box.left, box.top);
    band.setFillColor(fill);
    band.setOutlineColor(sf::Color::Black);
    band.setOutlineThickness(outline);
    screen.draw(band);
}

void drawShadowed(sf::RenderTarget& screen, sf::Text text, float x, float y) {
    const sf::Color face = text.getFillColor();
    text.setFillColor(sf::Color::Black);
    text.setPosition(x + 2, y + 2);
    screen.draw(text);
    text.setFillColor(face);
    text.setPosition(x, y);
    screen.draw(text);
}

std::wstring hallName(std::size_t i) {
    return tr(L"hallNumber") + L" " + std::to_wstring(i + 1);
}

} // namespace

bool levelUnlocked(std::size_t index, std::size_t reached) {
    return index <= reached;
}

int levelTileAt(std::size_t count, sf::Vector2i position) {
    const float x = static_cast<float>(position.x), y = static_cast<float>(position.y);
    if (x >= continueLeft && x < continueLeft + continueWidth && y >= continueTop &&
        y < continueTop + continueHeight)
        return static_cast<int>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const sf::Vector2f at = tilePosition(i);
        if (x >= at.x && x < at.x + tileWidth && y >= at.y && y < at.y + tileHeight)
            return static_cast<int>(i);
    }
    return -1;
}

levelChoice levelScreen(sf::RenderWindow& screen, const std::vector<std::string>& levels,
                        std::size_t reached, const recordStore& records,
                        const std::string& profile) {
    const std::size_t count = levels.size();
    const bool canContinue = reached < count;
    // "Continue" first: Enter alone goes on as before.
    std::size_t chosen = canContinue ? count : 0;
    const auto move = [&](int by) {
        if (chosen == count) {
            chosen = by < 0 ? count - 1 : 0;
            return;
        }
        const long next = static_cast<long>(chosen) + by;
        if (next < 0 || next >= static_cast<long>(count))
            chosen = canContinue ? count : (next < 0 ? count - 1 : 0);
        else
            chosen = static_cast<std::size_t>(next);
    };
    const auto pick = [&](std::size_t i) -> std::optional<levelChoice> {
        if (i == count)
            return canContinue ? std::optional<levelChoice>({levelScreenEnd::play, reached})
                               : std::nullopt;
        if (!levelUnlocked(i, reached))
            return std::nullopt;
        return levelChoice{levelScreenEnd::play, i};
    };
    display::usePictureView(screen);
    sf::Clock clock;
    for (;;) {
        sf::Event event;
        while (input::pollEvent(event)) {
            if (event.type == sf::Event::Closed)
                return {levelScreenEnd::closed, 0};
            if (event.type == sf::Event::KeyPressed) {
                switch (event.key.code) {
                case sf::Keyboard::Escape:
                    return {levelScreenEnd::back, 0};
                case sf::Keyboard::Left:
                    move(-1);
                    break;
                case sf::Keyboard::Right:
                    move(1);
                    break;
                case sf::Keyboard::Up:
                    move(-columns);
                    break;
                case sf::Keyboard::Down:
                    move(columns);
                    break;
                case sf::Keyboard::Return:
                case sf::Keyboard::Space:
                    if (const auto choice = pick(chosen))
                        return *choice;
                    break;
                default:
                    break;
                }
            } else if (event.type == sf::Event::MouseMoved) {
                const int at = levelTileAt(count, {event.mouseMove.x, event.mouseMove.y});
                if (at >= 0 && (static_cast<std::size_t>(at) < count || canContinue))
                    chosen = static_cast<std::size_t>(at);
            } else if (event.type == sf::Event::MouseButtonPressed &&
                       event.mouseButton.button == sf::Mouse::Left) {
                const int at = levelTileAt(count, {event.mouseButton.x, event.mouseButton.y});
                if (at >= 0)
                    if (const auto choice = pick(static_cast<std::size_t>(at)))
                        return *choice;
            }
        }
        if (input::exhausted())
            return {levelScreenEnd::back, 0};

        drawMenuBackground(screen);
        drawBand(screen, {-outline, headingTop, display::pictureWidth + 2 * outline, headingHeight},
                 headingBand);
        const sf::Text heading = sized(tr(L"hallsHeading"), textSize);
        drawShadowed(screen, heading, (display::pictureWidth - textWidth(heading)) / 2,
                     headingTop + (headingHeight - textHeight(heading)) / 2);
        for (std::size_t i = 0; i < count; ++i) {
            const sf::Vector2f at = tilePosition(i);
            const bool open = levelUnlocked(i, reached);
            const levelRecord r = records.get(profile, recordName(levels[i]));
            const sf::Color fill = !open         ? tileLocked
                                   : i == chosen ? tileChosen
                                   : r.completed ? tileDone
                                                 : tileOpen;
            drawBand(screen, {at.x, at.y, tileWidth, tileHeight}, fill);
            const sf::Text number = sized(std::to_wstring(i + 1), infoTextSize);
            drawShadowed(screen, number, at.x + 6, at.y + 2);
            if (!open) {
                // A padlock: a shackle over a body.
                sf::RectangleShape shackle(sf::Vector2f(12, 12));
                shackle.setFillColor(sf::Color::Transparent);
                shackle.setOutlineColor(sf::Color(40, 40, 40));
                shackle.setOutlineThickness(3);
                shackle.setPosition(at.x + tileWidth / 2 - 6, at.y + 22);
                screen.draw(shackle);
                sf::RectangleShape body(sf::Vector2f(24, 18));
                body.setFillColor(sf::Color(40, 40, 40));
                body.setPosition(at.x + tileWidth / 2 - 12, at.y + 32);
                screen.draw(body);
                continue;
            }
            if (r.completed) {
                const sf::Text best = sized(frameTime(r.bestFrames), tileTextSize);
                drawShadowed(screen, best, at.x + tileWidth - 6 - textWidth(best), at.y + 22);
            }
            if (r.attempts > 0) {
                const sf::Text deaths =
                    sized(countWord(L"tileDeaths", r.deaths) + L" " + std::to_wstring(r.deaths),
                          tileTextSize);
                drawShadowed(screen, deaths, at.x + tileWidth - 6 - textWidth(deaths), at.y + 40);
            }
        }
        // What the chosen tile holds, in words.
        std::wstring info;
        if (chosen < count) {
            const levelRecord r = records.get(profile, recordName(levels[chosen]));
            info = hallName(chosen);
            if (!levelUnlocked(chosen, reached))
                info += L": " + tr(L"hallLocked");
            else if (r.completed)
                info += L": " + tr(L"hallBest") + L" " + frameTime(r.bestFrames) + L", " +
                        std::to_wstring(r.attempts) + L" " + countWord(L"hallAttempts", r.attempts);
        } else {
            info = hallName(reached);
        }
        const sf::Text infoText = sized(info, infoTextSize);
        drawShadowed(screen, infoText, (display::pictureWidth - textWidth(infoText)) / 2, infoTop);
        if (canContinue) {
            drawBand(screen, {continueLeft, continueTop, continueWidth, continueHeight},
                     chosen == count ? tileChosen : tileOpen);
            const sf::Text label = sized(tr(L"pauseContinue"), textSize);
            drawShadowed(screen, label, continueLeft + (continueWidth - textWidth(label)) / 2,
                         continueTop + (continueHeight - textHeight(label)) / 2);
        }
        display::show(screen);
        pacing::waitRestOfFrame(clock);
    }
}
