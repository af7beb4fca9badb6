/*
 * Shows the editor's menu, a column of packs beside the levels of the chosen pack and a button for
 * a new level, and runs its own loop of polling, drawing and hit testing until it returns. A level
 * of My levels opens in place; a level of any other pack is first copied in by copyIntoMyLevels
 * under a name from freeLevelName. A new level gets a free name but no file until the editor saves
 * it. Once the editor returns, a level whose file exists is added to the list and the packs are
 * read again.
 */
#include "editor/editorMenu.h"

#include "editor/editor.h"
#include "editor/testPlay.h"
#include "level/packs.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "text/textHelpers.h"
#include "text/translation.h"
#include "ui/dialogs.h"
#include "ui/mainScreen.h"
#include "ui/uiText.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

// Layout is in the picture view's coordinates. Rows step by rowHeight plus rowGap, 40, so the
// eighth row spans 350 to 384, above the new level button at 420.
const sf::Color band(50, 100, 150);
const sf::Color bandLit(90, 160, 220);
constexpr float outline = 3;
constexpr float headingTop = 14, headingHeight = 40;
constexpr float listTop = 70, rowHeight = 34, rowGap = 6;
constexpr float packLeft = 20, packWidth = 200;
constexpr float levelLeft = 240, levelWidth = 380;
constexpr int rowsShown = 8;
const sf::FloatRect newLevelButton(240, 420, 380, 44);
constexpr unsigned rowTextSize = 20;
// The copies of a level get a number after its name, from this one on.
constexpr int firstCopyNumber = 2;

bool inside(const sf::FloatRect& r, sf::Vector2i p) {
    return r.contains(static_cast<float>(p.x), static_cast<float>(p.y));
}

// A band of the menus with its label, lit under the pointer or when chosen.
void drawBand(sf::RenderWindow& window, const sf::FloatRect& r, const std::wstring& label,
              bool lit) {
    sf::RectangleShape shape({r.width, r.height});
    shape.setPosition(r.left, r.top);
    shape.setFillColor(lit ? bandLit : band);
    shape.setOutlineColor(sf::Color::Black);
    shape.setOutlineThickness(outline);
    window.draw(shape);
    sf::Text text = uiText(label);
    text.setCharacterSize(rowTextSize);
    // Shrinks the label one point at a time from 20 until it fits the band less 16 pixels, but
    // never below 10, so a very long name can still overflow.
    while (textWidth(text) > r.width - 16 && text.getCharacterSize() > 10)
        text.setCharacterSize(text.getCharacterSize() - 1);
    const float x = r.left + 10, y = centredTextTop(text, r.top, r.height);
    // Drawn first 2 pixels down and to the right in uiText's own colour, then in white at its
    // place, which gives a drop shadow.
    text.setPosition(x + 2, y + 2);
    window.draw(text);
    text.setFillColor(sf::Color::White);
    text.setPosition(x, y);
    window.draw(text);
}

sf::FloatRect row(float left, float width, int index) {
    return {left, listTop + static_cast<float>(index) * (rowHeight + rowGap), width, rowHeight};
}

bool copyFile(const std::string& from, const std::string& to) {
    std::error_code error;
    // The error_code overload does not throw, and with default options copying onto an existing
    // file fails, so a copy never overwrites.
    return std::filesystem::copy_file(from, to, error) && !error;
}

} // namespace

// folder is joined as a string, so it must end with a separator. With a and a-2 present the result
// is a-3, and an error from exists ends the search as if the name were free.
std::string freeLevelName(const std::string& folder, const std::string& wanted) {
    std::error_code error;
    std::string name = wanted;
    for (int n = firstCopyNumber; std::filesystem::exists(folder + name, error); ++n)
        name = wanted + "-" + std::to_string(n);
    return name;
}

std::string copyIntoMyLevels(const std::string& fromFolder, const std::string& name,
                             const std::string& fromRun, const std::string& myFolder,
                             std::string& why) {
    // The level file is copied and listed before the run, and a failed run copy is not reported,
    // so a level can arrive without its run.
    const std::string copy = freeLevelName(myFolder, name);
    if (!copyFile(fromFolder + name, myFolder + copy)) {
        why = myFolder + copy + ": the level cannot be copied there.";
        return "";
    }
    if (!addToLevelList(myFolder, copy, why))
        return "";
    std::error_code error;
    if (!fromRun.empty() && std::filesystem::exists(fromRun, error)) {
        std::filesystem::create_directories(myFolder + "runs", error);
        copyFile(fromRun, solutionPath(myFolder + copy));
    }
    return myFolder + copy;
}

bool editorMenu(sf::RenderWindow& window) {
    std::vector<levelPack> packs = listPacks();
    std::size_t chosen = 0;
    int first = 0; // the level at the top of the list
    std::string notice;
    sf::Vector2i pointer(0, 0);
    sf::Clock clock;
    for (;;) {
        // clicked lasts one pass, and the click is tested against the same rectangles that this
        // pass draws.
        bool clicked = false;
        sf::Event event;
        while (input::pollEvent(event)) {
            if (event.type == sf::Event::Closed)
                return false;
            if (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape)
                return true;
            if (event.type == sf::Event::MouseMoved)
                pointer = {event.mouseMove.x, event.mouseMove.y};
            if (event.type == sf::Event::MouseButtonPressed &&
                event.mouseButton.button == sf::Mouse::Left) {
                pointer = {event.mouseButton.x, event.mouseButton.y};
                clicked = true;
            }
            if (event.type == sf::Event::MouseWheelScrolled)
                first += event.mouseWheelScroll.delta > 0 ? -1 : 1;
        }
        if (packs.empty())
            return true;
        const std::vector<std::string>& levels = packs[chosen].levels;
        // first stays between 0 and the level count less 8: with 12 levels it runs from 0 to 4,
        // and with 8 or fewer it stays at 0.
        first = std::clamp(first, 0, std::max(0, static_cast<int>(levels.size()) - rowsShown));

        display::usePictureView(window);
        window.clear(sf::Color::Black);
        drawMenuBackground(window);
        drawBand(window, {packLeft, headingTop, 600, headingHeight}, tr(L"editorHeading"), false);
        std::string open;
        // Only the first eight packs are shown or can be chosen, and choosing one brings its list
        // back to the top.
        for (std::size_t p = 0; p < packs.size() && p < static_cast<std::size_t>(rowsShown); ++p) {
            const sf::FloatRect r = row(packLeft, packWidth, static_cast<int>(p));
            drawBand(window, r, packs[p].title(loadedLanguage()),
                     p == chosen || inside(r, pointer));
            if (clicked && inside(r, pointer)) {
                chosen = p;
                first = 0;
            }
        }
        for (int i = 0; i < rowsShown && first + i < static_cast<int>(levels.size()); ++i) {
            const sf::FloatRect r = row(levelLeft, levelWidth, i);
            const std::string& name = levels[static_cast<std::size_t>(first + i)];
            drawBand(window, r, StringToWString(name), inside(r, pointer));
            if (clicked && inside(r, pointer)) {
                const levelPack& pack = packs[chosen];
                // When the copy fails, open stays empty and notice holds the reason, which is
                // drawn below.
                if (pack.id == myLevelsPackId)
                    open = pack.levelPath(name);
                else
                    open = copyIntoMyLevels(pack.folder, name, pack.runPath(name), myLevelsFolder(),
                                            notice);
            }
        }
        drawBand(window, newLevelButton, tr(L"editorNewLevel"), inside(newLevelButton, pointer));
        if (clicked && inside(newLevelButton, pointer)) {
            const std::optional<std::string> name = getName(window, L"editorLevelName");
            // Giving no name ends the menu with false, as a closed window does.
            if (!name)
                return false;
            const std::string folder = myLevelsFolder();
            const std::string why = packLevelNameProblem(*name);
            if (!why.empty())
                notice = why;
            else
                open = folder + freeLevelName(folder, *name);
        }
        // The message is wrapped at 600 pixels and drawn just above the new level button.
        if (!notice.empty()) {
            sf::Text text = wrappedText(StringToWString(notice), 600, 14, sf::Color::White);
            text.setPosition(packLeft, newLevelButton.top - textHeight(text) - 6);
            window.draw(text);
        }
        if (!open.empty()) {
            if (editLevel(window, open) == editorEnd::closed)
                return false;
            // A new level joins the list once it was saved.
            std::error_code error;
            const std::string folder = myLevelsFolder();
            const std::string name = std::filesystem::path(open).filename().string();
            // A level the editor never saved has no file and is not listed; a listing failure goes
            // to the error stream and also stays in notice.
            if (std::filesystem::exists(open, error) && !addToLevelList(folder, name, notice))
                std::cerr << notice << std::endl;
            packs = listPacks();
            // If the reload finds no packs, this wraps to a huge index, but the empty check near
            // the top of the next pass returns before it is read.
            chosen = std::min(chosen, packs.size() - 1);
            // Skips showing this pass, whose drawing was made before the editor ran, so the menu
            // is redrawn at once.
            continue;
        }
        display::show(window);
        pacing::waitRestOfFrame(clock);
        // Ends the menu as Escape does when input::exhausted reports true.
        if (input::exhausted())
            return true;
    }
}
