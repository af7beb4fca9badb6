#include "ui/mainScreen.h"

#include "level/parsing.h"
#include "shell/display.h"
#include "shell/font.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "text/translation.h"
#include "ui/dialogs.h"
#include "ui/uiText.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <cmath>

const char* const languageRecord = "language";

namespace {

constexpr int tileSize = 24; // the background picture's side
constexpr int firstRowTop = 30;
constexpr int rowHeight = 40;
constexpr int nearestOffset = 5, farthestOffset = 40;
constexpr float rowLeft = 30, rowRight = 400;
constexpr float rowOutline = 3;
const sf::Vector2f labelShadow(40, 0), labelFace(38, -2);
constexpr float labelMargin = 8; // kept free between a label and its row's right edge
constexpr unsigned smallestLabelSize = 16;
// Pointer distance (in pixels, summed over both axes) times opacity of the delete button.
constexpr float deleteButtonGlow = 8000;
constexpr int deleteButtonFaint = 100, deleteButtonFull = 255;

const sf::Vector2f newGamePosition(170, 416);
constexpr int newGameLeft = 171, newGameRight = 469, newGameTop = 417, newGameBottom = 479;
constexpr float newGameLabelY = 430;
const sf::Color buttonIdle(200, 200, 200);

constexpr int flagCount = 3;
constexpr int flagSpacing = 100; // the flags' tops, one below the other
constexpr int flagHeight = 64;
constexpr int flagZoneLeft = 512;
constexpr int flagOutside = 640, flagRest = 540, flagPointed = 512;
const sf::Color flagIdle(125, 125, 125);

constexpr int fadeStep = 4;

void drawBackground() {
    sf::RenderWindow& screen = registry().screen;
    sf::Sprite tile(registry().img_background);
    for (int x = 0; x < 640; x += tileSize)
        for (int y = 0; y <= 480; y += tileSize) {
            tile.setPosition(static_cast<float>(x), static_cast<float>(y));
            screen.draw(tile);
        }
}

// Moves a tenth of the way, in whole pixels: a flag stops up to 9 pixels short of its target.
int slideTowards(int x, int target) {
    return x + (target - x) / 10;
}

sf::Uint8 deleteButtonAlpha(int pointerX, int pointerY, int rowTop) {
    const float a = deleteButtonGlow /
                    static_cast<float>(std::abs(pointerY - (rowTop + 10)) + std::abs(pointerX));
    if (a > deleteButtonFull) // also when the pointer sits on the corner (a division by 0)
        return deleteButtonFull;
    if (a > deleteButtonFaint)
        return static_cast<sf::Uint8>(a);
    return deleteButtonFaint;
}

void drawRow(const saveRecord& record, int top, int offset, sf::Vector2i pointer) {
    sf::RenderWindow& screen = registry().screen;
    const float d = static_cast<float>(offset);
    const float y = static_cast<float>(top);
    sf::RectangleShape row(sf::Vector2f(rowRight - rowLeft, rowHeight));
    row.setPosition(rowLeft + d, y);
    row.setFillColor(sf::Color(
        static_cast<sf::Uint8>(50 + offset), static_cast<sf::Uint8>(100 + 2 * offset),
        static_cast<sf::Uint8>(150 + 2 * offset), static_cast<sf::Uint8>(255 - 4 * offset)));
    row.setOutlineColor(sf::Color::Black);
    row.setOutlineThickness(rowOutline);
    screen.draw(row);

    sf::Text label = profileLabel(record);
    // A label set smaller stays centred in its row.
    const float lower = (static_cast<float>(textSize) - label.getCharacterSize()) / 2;
    label.setPosition(labelShadow.x + d, y + labelShadow.y + lower);
    screen.draw(label);
    label.setFillColor(sf::Color::White);
    label.setPosition(labelFace.x + d, y + labelFace.y + lower);
    screen.draw(label);

    sf::Sprite remove(registry().img_deleteButton);
    remove.setPosition(1, y);
    remove.setColor(sf::Color(255, 255, 255, deleteButtonAlpha(pointer.x, pointer.y, top)));
    screen.draw(remove);
}

} // namespace

float profileLabelRoom() {
    return rowRight - labelFace.x - labelMargin;
}

sf::Text profileLabel(const saveRecord& record) {
    sf::Text label = uiText(StringToWString(record.name + "  /  " + intToString(record.level)));
    // The widest name the entry lets through, with its level, would run past the row's edge:
    // such a label is set smaller until it fits (names already saved stay as they are).
    while (textWidth(label) > profileLabelRoom() && label.getCharacterSize() > smallestLabelSize)
        label.setCharacterSize(label.getCharacterSize() - 1);
    return label;
}

namespace {

std::wstring deleteQuestion(const std::string& name) {
    return tr(L"confirmDelete1") + L"\n" + tr(L"confirmDelete2") + L"\n" + tr(L"confirmDelete3") +
           StringToWString(name);
}

void centreNewGameLabel(sf::Text& label) {
    label.setString(displayString(tr(L"newGame")));
    label.setPosition(320 - textWidth(label) / 2, newGameLabelY);
}

} // namespace

void loadStoredLanguage(const sauvegarde& languageSave) {
    const std::string file = languageFile(languageSave.getLevel(languageRecord));
    if (!file.empty())
        traductionLoad(file);
}

void chooseLanguage(sauvegarde& languageSave, int language) {
    // Without the record no choice could ever be stored, and every text would stay empty.
    if (!languageSave.existProfile(languageRecord))
        languageSave.newProfile(languageRecord);
    languageSave.setLevel(languageRecord, language);
    loadStoredLanguage(languageSave);
}

int rowOffset(int pointerY, int rowTop) {
    return std::clamp(std::abs(pointerY - (rowTop + rowHeight / 2)), nearestOffset, farthestOffset);
}

rowClick rowClickAt(int pointerX, int pointerY, int rowTop) {
    if (pointerY <= rowTop || pointerY > rowTop + rowHeight - 1)
        return rowClick::none;
    const int d = rowOffset(pointerY, rowTop);
    if (pointerX > rowLeft + d && pointerX <= rowRight - 1 + d)
        return rowClick::choose;
    if (pointerX >= 0 && pointerX <= tileSize && pointerY <= rowTop + tileSize)
        return rowClick::remove;
    return rowClick::none;
}

std::optional<std::string> mainScreen(sauvegarde& gameSave, sauvegarde& languageSave) {
    sf::RenderWindow& screen = registry().screen;
    const sf::Texture* flagImages[flagCount] = {
        &registry().img_frenchFlag, &registry().img_englishFlag, &registry().img_deutschFlag};
    sf::Sprite flags[flagCount];
    int flagX[flagCount];
    for (int i = 0; i < flagCount; ++i) {
        flags[i].setTexture(*flagImages[i], true);
        flagX[i] = flagOutside;
    }
    sf::Sprite newGame(registry().img_newGame);
    newGame.setPosition(newGamePosition);
    sf::Text newGameLabel = uiText(L"");
    centreNewGameLabel(newGameLabel);
    sf::RectangleShape blackout(sf::Vector2f(640, 480));
    int fade = 255; // opacity of the black laid over the screen as it appears

    sf::Vector2i pointer(0, 0);
    sf::Clock clock;
    for (;;) {
        bool clicked = false;
        sf::Event event;
        while (input::pollEvent(event)) {
            if (event.type == sf::Event::MouseMoved)
                pointer = {event.mouseMove.x, event.mouseMove.y};
            else if (event.type == sf::Event::MouseButtonPressed &&
                     event.mouseButton.button == sf::Mouse::Left)
                clicked = true;
            else if (event.type == sf::Event::Closed)
                return std::nullopt;
        }
        if (input::isKeyDown(sf::Keyboard::Escape))
            return std::nullopt;

        screen.clear(sf::Color::White);
        drawBackground();

        for (std::size_t i = 0; i < gameSave.records.size(); ++i) {
            const int top = firstRowTop + rowHeight * static_cast<int>(i);
            drawRow(gameSave.records[i], top, rowOffset(pointer.y, top), pointer);
            if (!clicked)
                continue;
            const std::string name = gameSave.records[i].name;
            const rowClick click = rowClickAt(pointer.x, pointer.y, top);
            if (click == rowClick::choose)
                return name;
            if (click == rowClick::remove &&
                question(deleteQuestion(name), tr(L"yes"), tr(L"no"))) {
                gameSave.deleteProfile(name);
                break; // the rows below have moved up
            }
        }

        const bool overNewGame = pointer.y >= newGameTop && pointer.y <= newGameBottom &&
                                 pointer.x >= newGameLeft && pointer.x <= newGameRight;
        newGame.setColor(overNewGame ? sf::Color::White : buttonIdle);
        if (overNewGame && clicked) {
            // Drawn first so that the name entry shows the button behind it.
            screen.draw(newGame);
            screen.draw(newGameLabel);
            const std::string name = getName();
            if (gameSave.existProfile(name))
                popup(tr(L"profileExistAlready"));
            else
                gameSave.newProfile(name);
        }
        screen.draw(newGame);
        screen.draw(newGameLabel);

        for (int i = 0; i < flagCount; ++i) {
            const int top = flagSpacing * i;
            const bool over = pointer.x >= flagZoneLeft && pointer.x <= 640 && pointer.y > top &&
                              pointer.y <= top + flagHeight;
            flags[i].setColor(over ? sf::Color::White : flagIdle);
            flagX[i] = slideTowards(flagX[i], over ? flagPointed : flagRest);
            if (over && clicked) {
                chooseLanguage(languageSave, i);
                centreNewGameLabel(newGameLabel);
            }
            flags[i].setPosition(static_cast<float>(flagX[i]), static_cast<float>(top));
            screen.draw(flags[i]);
            // The screen rises from black, darkened once after each flag.
            if (fade > 0) {
                blackout.setFillColor(sf::Color(0, 0, 0, static_cast<sf::Uint8>(fade)));
                screen.draw(blackout);
                fade -= fadeStep;
            }
        }

        pacing::waitRestOfFrame(clock);
        display::show();
    }
}
