/*
 * Draws the pictures that mark a level's end and start. completionCard() captures the level's last
 * frame once. For up to 30 frames it then redraws that frame with a card of three rows (time, best
 * time, attempts), while the music keeps stepping; a key, a click or exhausted input ends it
 * early. drawLevelName() draws a band with the level's name over the caller's frame, fading over
 * the last 20 of its 75 frames, and then puts back the caller's view. Both draw text through
 * drawText(): a black copy 2 px down and right, under the coloured one.
 */
#include "ui/cards.h"

#include "shell/display.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/pacing.h"
#include "text/translation.h"
#include "ui/uiText.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Clock.hpp>

#include <algorithm>

namespace {

constexpr int cardFrames = 30; // a second
const sf::Color cardFill(50, 100, 150);
constexpr float outline = 3;
constexpr float cardWidth = 300, cardHeight = 120, cardTop = 150;
constexpr unsigned cardTextSize = 22;
constexpr float rowStep = 32;
constexpr int fadeFrames = 20; // the name fades out over the last of its frames

// The text is taken by value, so the colour and position set here never reach the caller's copy.
void drawText(sf::RenderTarget& screen, sf::Text text, float x, float y, sf::Uint8 alpha) {
    text.setFillColor(sf::Color(0, 0, 0, alpha));
    text.setPosition(x + 2, y + 2);
    screen.draw(text);
    text.setFillColor(sf::Color(255, 255, 255, alpha));
    text.setPosition(x, y);
    screen.draw(text);
}

} // namespace

bool completionCard(sf::RenderWindow& screen, int frames, const levelRecord& record,
                    backgroundMusic& music) {
    // Taken once from the back buffer and redrawn under the card each frame, so the card is never
    // drawn over an earlier card.
    const sf::Texture still = display::capturePicture(screen);
    const float left = (display::pictureWidth - cardWidth) / 2;
    // Label and value per row; the attempts label takes its singular or plural form from the count
    // itself.
    const std::wstring rows[3][2] = {
        {tr(L"cardTime"), frameTime(frames)},
        {tr(L"cardBest"), frameTime(record.bestFrames)},
        {countWord(L"cardAttempts", record.attempts), std::to_wstring(record.attempts)}};
    sf::Clock clock;
    for (int frame = 0; frame < cardFrames; ++frame) {
        sf::Event event;
        while (input::pollEvent(event)) {
            if (event.type == sf::Event::Closed)
                return false;
            if (event.type == sf::Event::KeyPressed || event.type == sf::Event::MouseButtonPressed)
                return true;
        }
        // When input::exhausted() reports true, the card ends as if it had been skipped.
        if (input::exhausted())
            return true;
        // The music is stepped on every card frame.
        music.step();
        display::usePictureView(screen);
        screen.draw(sf::Sprite(still));
        sf::RectangleShape card(sf::Vector2f(cardWidth, cardHeight));
        card.setPosition(left, cardTop);
        card.setFillColor(cardFill);
        card.setOutlineColor(sf::Color::Black);
        card.setOutlineThickness(outline);
        screen.draw(card);
        for (int i = 0; i < 3; ++i) {
            sf::Text label = uiText(rows[i][0]), value = uiText(rows[i][1]);
            label.setCharacterSize(cardTextSize);
            value.setCharacterSize(cardTextSize);
            // Rows start 12 px under the card's top, 32 px apart: y = 162, 194 and 226 in a card
            // spanning 150 to 270.
            const float y = cardTop + 12 + static_cast<float>(i) * rowStep;
            drawText(screen, label, left + 16, y, 255);
            // Each value is right-aligned 16 px inside the card's right edge, matching the labels'
            // 16 px on the left.
            drawText(screen, value, left + cardWidth - 16 - textWidth(value), y, 255);
        }
        display::show(screen);
        pacing::waitRestOfFrame(clock);
    }
    return true;
}

void drawLevelName(sf::RenderTarget& screen, const std::wstring& name, int frame) {
    if (frame >= levelNameFrames)
        return;
    // usePictureView() replaces the target's view; it is saved here and restored at the end so the
    // caller goes on drawing in its own.
    const sf::View view = screen.getView();
    display::usePictureView(screen);
    const int left = levelNameFrames - frame;
    // Full opacity until 20 frames remain, then linear. At frame 65, 10 frames remain, so alpha =
    // 255 * 10 / 20 = 127 in integer arithmetic; frame 74 gives 12.
    const auto alpha = static_cast<sf::Uint8>(255 * std::min(left, fadeFrames) / fadeFrames);
    sf::Text text = uiText(name);
    // The band overshoots the picture by the outline on both sides, so its side outlines fall
    // outside and only the top and bottom ones show.
    sf::RectangleShape band(sf::Vector2f(display::pictureWidth + 2 * outline, 48));
    band.setPosition(-outline, 60);
    band.setFillColor(sf::Color(30, 60, 100, alpha));
    band.setOutlineColor(sf::Color(0, 0, 0, alpha));
    band.setOutlineThickness(outline);
    screen.draw(band);
    drawText(screen, text, (display::pictureWidth - textWidth(text)) / 2,
             centredTextTop(text, 60, 48), alpha);
    screen.setView(view);
}
