/*
 * Lets the player choose a level. The screen shows a pack band, a chapter (page) band, a grid of
 * tiles for one page, the pack's problems, a line describing the chosen level and a Continue
 * button. The vector-of-paths overload wraps the campaign into a single pack. The main overload
 * keeps a packView of the shown pack, with its pages, which levels are open and which level
 * Continue plays. It also keeps the focus, the page shown and the chosen tile, which its lambdas
 * change on keys and mouse events. Every frame is drawn afresh from that state, until a choice,
 * Escape, a close or exhausted input ends it with a levelChoice.
 */
#include "ui/levelScreen.h"

#include "shell/display.h"
#include "shell/font.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "text/translation.h"
#include "ui/mainScreen.h"
#include "ui/uiText.h"
#include <SFML/Graphics/RenderWindow.hpp>

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/System/Clock.hpp>

#include <algorithm>
#include <optional>

namespace {

using namespace levelLayout;

const sf::Color tileOpen(50, 100, 150);
const sf::Color tileChosen(90, 160, 220);
const sf::Color tileDone(40, 120, 90);
const sf::Color tileLocked(120, 120, 120);
const sf::Color tileLockedChosen(160, 160, 160);
const sf::Color headingBand(30, 60, 100);
const sf::Color chapterBand(40, 80, 120);
const sf::Color problemText(255, 210, 120);
constexpr float outline = 3;
constexpr float textInset = 6;
constexpr float shadowOffset = 2;
constexpr float arrowHalf = 10; // half the height of a band's arrow
// The page is a grid of columns times rows; pagesOf() cuts chapters into pages of this many
// levels.
constexpr std::size_t tilesPerPage = static_cast<std::size_t>(columns * rows);
const std::wstring ellipsis = L"\u2026";

// Index on the page to its top-left corner, row by row: with 4 columns, tile 6 would be in column
// 2 of row 1.
sf::Vector2f tilePosition(std::size_t onPage) {
    const auto column = static_cast<float>(onPage % columns);
    const auto row = static_cast<float>(onPage / columns);
    return {tilesLeft + column * (tileWidth + gapX), tilesTop + row * (tileHeight + gapY)};
}

sf::Text sized(const std::wstring& text, unsigned size, sf::Color colour = sf::Color::White) {
    sf::Text t = uiText(text, colour);
    t.setCharacterSize(size);
    return t;
}

// `text` cut with an ellipsis until it is at most `room` pixels wide.
sf::Text fitted(std::wstring text, unsigned size, float room, sf::Color colour = sf::Color::White) {
    sf::Text t = sized(text, size, colour);
    while (!text.empty() && textWidth(t) > room) {
        text.pop_back();
        t.setString(displayString(text + ellipsis));
    }
    return t;
}

// `text` in smaller letters, down to `smallest`, until it is at most `room` pixels wide; cut only
// when even those are too wide. A pack's long level names would otherwise lose the line's end.
sf::Text shrunk(const std::wstring& text, unsigned size, unsigned smallest, float room) {
    sf::Text t = sized(text, size);
    while (size > smallest && textWidth(t) > room)
        t.setCharacterSize(--size);
    return fitted(text, size, room);
}

// In SFML a positive outline grows outward, so the 3 px black edge lies outside the box given.
void drawBand(sf::RenderTarget& screen, sf::FloatRect box, sf::Color fill) {
    sf::RectangleShape band(sf::Vector2f(box.width, box.height));
    band.setPosition(box.left, box.top);
    band.setFillColor(fill);
    band.setOutlineColor(sf::Color::Black);
    band.setOutlineThickness(outline);
    screen.draw(band);
}

// The text is taken by value: the shadow's colour and position never reach the caller's copy.
void drawShadowed(sf::RenderTarget& screen, sf::Text text, float x, float y) {
    const sf::Color face = text.getFillColor();
    text.setFillColor(sf::Color::Black);
    text.setPosition(x + shadowOffset, y + shadowOffset);
    screen.draw(text);
    text.setFillColor(face);
    text.setPosition(x, y);
    screen.draw(text);
}

// Horizontally centred on the picture, and vertically within the band from `top` to `top +
// height`.
void drawCentred(sf::RenderTarget& screen, const sf::Text& text, float top, float height) {
    drawShadowed(screen, text, (display::pictureWidth - textWidth(text)) / 2,
                 centredTextTop(text, top, height));
}

// A triangle pointing left or right, centred at `x` in a band.
void drawArrow(sf::RenderTarget& screen, float x, float top, float height, bool right) {
    const float middle = top + height / 2, tip = right ? arrowHalf : -arrowHalf;
    sf::ConvexShape arrow(3);
    arrow.setPoint(0, {x - tip, middle - arrowHalf});
    arrow.setPoint(1, {x + tip, middle});
    arrow.setPoint(2, {x - tip, middle + arrowHalf});
    arrow.setFillColor(sf::Color::White);
    arrow.setOutlineColor(sf::Color::Black);
    arrow.setOutlineThickness(2);
    screen.draw(arrow);
}

// An outlined 12 px square as the shackle, centred 22 px below the tile's top. A filled 24 by 18
// body from 32 px down covers its lower part.
void drawPadlock(sf::RenderTarget& screen, sf::Vector2f at) {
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
}

std::wstring fromUtf8(const std::string& bytes) {
    std::wstring text;
    decodeUtf8(bytes, text); // a name in another encoding shows up to its first odd byte
    return text;
}

// A page of tiles: a chapter, or a part of one too long for the screen.
struct page {
    std::wstring label;
    std::size_t first = 0, count = 0;
};

// Only the main pack reads chapters; any other pack is one unnamed chapter holding all its levels.
// A chapter longer than a page is split, each part labelled with its level range. With 12 tiles a
// page, a chapter "X" of 30 levels becomes "X 1–12", "X 13–24" and "X 25–30".
std::vector<page> pagesOf(const levelPack& pack) {
    const std::vector<packChapter> chapters =
        pack.id == mainPackId ? readChapters(chaptersPath, pack.levels)
                              : std::vector<packChapter>{{L"", 0, pack.levels.size()}};
    std::vector<page> pages;
    for (const packChapter& c : chapters) {
        const std::wstring name = c.key.empty() ? L"" : tr(c.key);
        // The pages.empty() clause gives an empty first chapter one empty page, so a pack without
        // levels still has a page to show; later empty chapters get none.
        for (std::size_t first = c.first; first < c.first + c.count || pages.empty();
             first += tilesPerPage) {
            page p{name, first, std::min(tilesPerPage, c.first + c.count - first)};
            if (c.count > tilesPerPage)
                p.label += (name.empty() ? L"" : L" ") + std::to_wstring(first + 1) + L"\u2013" +
                           std::to_wstring(first + p.count);
            pages.push_back(p);
            if (c.count == 0)
                break;
        }
    }
    return pages;
}

// What the keys act on: the pack band, the chapter band, a tile or the Continue button.
enum class focus { pack, chapter, tile, resume };

// What the screen shows of one pack for the profile.
struct packView {
    const levelPack* pack = nullptr;
    std::vector<page> pages;
    std::vector<bool> open;
    std::optional<std::size_t> next; // the level "Continue" plays

    // Campaign levels are open up to `reached`. A pack's level is open once the one before it is
    // completed.
    packView(const levelPack& p, std::size_t reached, const recordStore& records,
             const std::string& profile)
        : pack(&p), pages(pagesOf(p)) {
        const bool campaign = p.id == mainPackId;
        for (std::size_t i = 0; i < p.levels.size(); ++i)
            open.push_back(campaign ? levelUnlocked(i, reached)
                                    : packLevelUnlocked(i, p, records, profile));
        if (campaign) {
            // When `reached` equals the level count, every level is done and there is no Continue.
            if (reached < p.levels.size())
                next = reached;
            return;
        }
        // Otherwise Continue plays the first open level not yet completed.
        for (std::size_t i = 0; i < p.levels.size() && !next; ++i)
            if (open[i] && !records.get(profile, packRecordName(p.id, p.levels[i])).completed)
                next = i;
    }
    std::size_t count() const { return pack->levels.size(); }
    // Linear search; a level on no page maps to page 0.
    std::size_t pageOf(std::size_t level) const {
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (level >= pages[i].first && level < pages[i].first + pages[i].count)
                return i;
        return 0;
    }
    // Campaign levels are named by number only; a pack's levels by number and their stored name
    // decoded from UTF-8.
    std::wstring levelName(std::size_t i) const {
        if (pack->id == mainPackId)
            return tr(L"hallNumber") + L" " + std::to_wstring(i + 1);
        return std::to_wstring(i + 1) + L". " + fromUtf8(pack->levels[i]);
    }
    levelRecord record(const recordStore& records, const std::string& profile,
                       std::size_t i) const {
        return records.get(profile, packRecordName(pack->id, pack->levels[i]));
    }
};

// The pack's faults as levelcheck says them, the paths from the pack's folder.
std::vector<std::wstring> problemLines(const levelPack& pack) {
    std::vector<std::wstring> lines;
    for (const packProblem& p : pack.problems) {
        const bool inside = p.file.rfind(pack.folder, 0) == 0;
        lines.push_back(
            fromUtf8(describe(inside ? p.file.substr(pack.folder.size()) : p.file, p.problem)));
    }
    return lines;
}

// Half-open: the left and top edges count, the right and bottom ones do not.
bool inside(sf::Vector2f at, sf::FloatRect box) {
    return at.x >= box.left && at.x < box.left + box.width && at.y >= box.top &&
           at.y < box.top + box.height;
}

// The pack band spans the full width; the chapter band is inset by chapterLeft on each side.
const sf::FloatRect packBox(0, packTop, display::pictureWidth, packHeight);
const sf::FloatRect chapterBox(chapterLeft, chapterTop, display::pictureWidth - 2 * chapterLeft,
                               chapterHeight);
const sf::FloatRect continueBox(continueLeft, continueTop, continueWidth, continueHeight);

} // namespace

bool levelUnlocked(std::size_t index, std::size_t reached) {
    return index <= reached;
}

// The first level is always open and an index past the end never is; any other level needs its
// predecessor's record completed under this profile.
bool packLevelUnlocked(std::size_t index, const levelPack& pack, const recordStore& records,
                       const std::string& profile) {
    if (index == 0)
        return true;
    if (index >= pack.levels.size())
        return false;
    return records.get(profile, packRecordName(pack.id, pack.levels[index - 1])).completed;
}

// The campaign is the only pack, so pack turning is off, since that needs more than one pack.
levelChoice levelScreen(sf::RenderWindow& screen, const std::vector<std::string>& levels,
                        std::size_t reached, const recordStore& records,
                        const std::string& profile) {
    levelPack campaign;
    campaign.id = mainPackId;
    campaign.folder = mainPackFolder;
    for (const std::string& path : levels)
        campaign.levels.push_back(recordName(path));
    return levelScreen(screen, {campaign}, 0, reached, records, profile);
}

levelChoice levelScreen(sf::RenderWindow& screen, const std::vector<levelPack>& packs,
                        std::size_t startPack, std::size_t reached, const recordStore& records,
                        const std::string& profile) {
    // With no packs the screen ends at once as if left with Escape.
    if (packs.empty())
        return {levelScreenEnd::back, 0, 0};
    // An out-of-range start pack falls back to the last.
    std::size_t shown = std::min(startPack, packs.size() - 1);
    std::optional<packView> view;
    std::vector<std::wstring> problems;
    std::size_t pageShown = 0, tile = 0;
    focus at = focus::tile;

    // Rebuilds the view and opens on the page that holds Continue's level. Focus goes to Continue
    // if there is one, else to the page's first tile, else (no levels) to the pack band.
    const auto showPack = [&](std::size_t index) {
        shown = index;
        view.emplace(packs[shown], reached, records, profile);
        problems = problemLines(packs[shown]);
        pageShown = view->next ? view->pageOf(*view->next) : 0;
        tile = view->pages[pageShown].first;
        at = view->next ? focus::resume : view->count() > 0 ? focus::tile : focus::pack;
    };
    showPack(shown);
    // Wraps around: n is added before the modulo so that -1 from pack 0 of 3 gives (0 - 1 + 3) % 3
    // = 2. Focus stays on the pack band so the next Left or Right turns again.
    const auto turnPack = [&](int by) {
        const auto n = static_cast<long>(packs.size());
        showPack(static_cast<std::size_t>((static_cast<long>(shown) + by + n) % n));
        at = focus::pack;
    };
    // Wraps like turnPack and moves the chosen tile to the new page's first; focus stays on the
    // chapter band.
    const auto turnPage = [&](int by) {
        const auto n = static_cast<long>(view->pages.size());
        pageShown = static_cast<std::size_t>((static_cast<long>(pageShown) + by + n) % n);
        tile = view->pages[pageShown].first;
    };
    // Moving the chosen tile also turns to its page, so Left and Right flow across page edges.
    const auto toTile = [&](std::size_t i) {
        tile = i;
        pageShown = view->pageOf(i);
        at = focus::tile;
    };
    const auto shownPage = [&]() -> const page& { return view->pages[pageShown]; };
    // Into the tiles from above: the first of the page, or Continue when the page has none.
    const auto enterTiles = [&] {
        if (shownPage().count > 0)
            toTile(shownPage().first);
        else if (view->next)
            at = focus::resume;
    };
    // Steps through the whole pack by index. Past either end it stops at Continue when there is
    // one, otherwise wraps: with 10 levels, Right from tile 9 gives Continue or tile 0. From
    // Continue, Left takes the page's last tile and Right its first.
    const auto move = [&](int by) {
        const long count = static_cast<long>(view->count());
        if (count == 0)
            return;
        if (at == focus::resume) {
            toTile(by < 0 ? shownPage().first + shownPage().count - 1 : shownPage().first);
            return;
        }
        const long next = static_cast<long>(tile) + by;
        if (next >= 0 && next < count)
            toTile(static_cast<std::size_t>(next));
        else if (view->next)
            at = focus::resume;
        else
            toTile(next < 0 ? static_cast<std::size_t>(count - 1) : 0);
    };
    // Up from a tile climbs a row within the page. From the first row, or from Continue on an
    // empty page, it goes to the chapter band when there are several pages. Failing that it goes
    // to the pack band when there are several packs, and otherwise stays.
    const auto up = [&] {
        if (at == focus::tile && tile - shownPage().first >= static_cast<std::size_t>(columns))
            toTile(tile - columns);
        else if (at == focus::resume && shownPage().count > 0)
            toTile(shownPage().first + shownPage().count - 1);
        else if ((at == focus::tile || at == focus::resume) && view->pages.size() > 1)
            at = focus::chapter;
        else if (packs.size() > 1)
            at = focus::pack;
    };
    // Down goes from the pack band to the chapter band only when there are several pages,
    // otherwise into the tiles. From a tile it goes down a row if a tile exists there on the page,
    // else to Continue; a tile on the last row with no Continue stays.
    const auto down = [&] {
        if (at == focus::pack && view->pages.size() > 1)
            at = focus::chapter;
        else if (at == focus::pack || at == focus::chapter)
            enterTiles();
        else if (at == focus::tile && tile - shownPage().first + columns < shownPage().count)
            toTile(tile + columns);
        else if (at == focus::tile && view->next)
            at = focus::resume;
    };
    // Return, Space or a click plays Continue's level or an open tile; a locked tile does nothing;
    // on a band it acts like Down.
    const auto pick = [&]() -> std::optional<levelChoice> {
        if (at == focus::resume && view->next)
            return levelChoice{levelScreenEnd::play, shown, *view->next};
        if (at == focus::tile && tile < view->count() && view->open[tile])
            return levelChoice{levelScreenEnd::play, shown, tile};
        if (at == focus::pack || at == focus::chapter)
            down();
        return std::nullopt;
    };
    // The tile under a picture position, on the page shown.
    const auto tileAt = [&](sf::Vector2f p) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < shownPage().count; ++i) {
            const sf::Vector2f corner = tilePosition(i);
            if (inside(p, {corner.x, corner.y, tileWidth, tileHeight}))
                return shownPage().first + i;
        }
        return std::nullopt;
    };
    // Where the mouse points: a tile, Continue or a band. False over nothing.
    const auto pointAt = [&](sf::Vector2f p) {
        if (const auto i = tileAt(p)) {
            toTile(*i);
            return true;
        }
        if (inside(p, continueBox) && view->next)
            at = focus::resume;
        else if (inside(p, packBox) && packs.size() > 1)
            at = focus::pack;
        else if (inside(p, chapterBox) && view->pages.size() > 1)
            at = focus::chapter;
        else
            return false;
        return true;
    };

    // Set once: everything the loop draws and tests is in picture coordinates.
    display::usePictureView(screen);
    sf::Clock clock;
    for (;;) {
        sf::Event event;
        while (input::pollEvent(event)) {
            if (event.type == sf::Event::Closed)
                return {levelScreenEnd::closed, shown, 0};
            if (event.type == sf::Event::KeyPressed) {
                // Left and Right turn the pack or the page while a band has the focus, and move
                // among tiles otherwise.
                const bool turning = at == focus::pack || at == focus::chapter;
                switch (event.key.code) {
                case sf::Keyboard::Escape:
                    return {levelScreenEnd::back, shown, 0};
                case sf::Keyboard::Left:
                case sf::Keyboard::Right: {
                    const int by = event.key.code == sf::Keyboard::Left ? -1 : 1;
                    if (turning && at == focus::pack)
                        turnPack(by);
                    else if (turning)
                        turnPage(by);
                    else
                        move(by);
                    break;
                }
                case sf::Keyboard::Up:
                    up();
                    break;
                case sf::Keyboard::Down:
                    down();
                    break;
                case sf::Keyboard::PageUp:
                case sf::Keyboard::PageDown:
                    // PageUp and PageDown turn the pack from any focus, then leave the focus on
                    // the pack band.
                    if (packs.size() > 1)
                        turnPack(event.key.code == sf::Keyboard::PageUp ? -1 : 1);
                    break;
                case sf::Keyboard::Return:
                case sf::Keyboard::Space:
                    if (const auto choice = pick())
                        return *choice;
                    break;
                default:
                    break;
                }
            } else if (event.type == sf::Event::MouseMoved) {
                pointAt(sf::Vector2f(static_cast<float>(event.mouseMove.x),
                                     static_cast<float>(event.mouseMove.y)));
            } else if (event.type == sf::Event::MouseButtonPressed &&
                       event.mouseButton.button == sf::Mouse::Left) {
                const sf::Vector2f p(static_cast<float>(event.mouseButton.x),
                                     static_cast<float>(event.mouseButton.y));
                // A click first points, moving the focus as a hover would, then acts on that
                // focus; a click over nothing is ignored.
                if (!pointAt(p))
                    continue;
                // Which way a band turns depends on the half of the picture clicked.
                const int by = p.x < display::pictureWidth / 2 ? -1 : 1;
                // The chapter band's arrow zones sit within its chapterLeft inset; the pack band's
                // start at the picture's edges. A click elsewhere on a band only gives it the
                // focus.
                const bool onArrow = p.x < arrowZone + chapterLeft ||
                                     p.x >= display::pictureWidth - arrowZone - chapterLeft;
                if (at == focus::pack &&
                    (p.x < arrowZone || p.x >= display::pictureWidth - arrowZone))
                    turnPack(by);
                else if (at == focus::chapter && onArrow)
                    turnPage(by);
                else if (at == focus::tile || at == focus::resume)
                    if (const auto choice = pick())
                        return *choice;
            }
        }
        // Exhausted input leaves the screen as Escape would.
        if (input::exhausted())
            return {levelScreenEnd::back, shown, 0};

        drawMenuBackground(screen);
        const levelPack& pack = packs[shown];
        // The pack.
        drawBand(screen, {-outline, packTop, display::pictureWidth + 2 * outline, packHeight},
                 at == focus::pack ? tileChosen : headingBand);
        // The title is cut to leave room for both arrows, even when only one pack shows none.
        drawCentred(
            screen,
            fitted(pack.title(loadedLanguage()), textSize, display::pictureWidth - 2 * arrowZone),
            packTop, packHeight);
        if (packs.size() > 1) {
            drawArrow(screen, arrowZone / 2, packTop, packHeight, false);
            drawArrow(screen, display::pictureWidth - arrowZone / 2, packTop, packHeight, true);
        }
        // The chapter, or who made the pack.
        std::wstring band = shownPage().label;
        if (band.empty() && !pack.author.empty())
            band = tr(L"packAuthor") + L" " + fromUtf8(pack.author);
        if (!band.empty() || view->pages.size() > 1) {
            drawBand(screen, chapterBox, at == focus::chapter ? tileChosen : chapterBand);
            drawCentred(screen, fitted(band, chapterTextSize, chapterBox.width - 2 * arrowZone),
                        chapterTop, chapterHeight);
            if (view->pages.size() > 1) {
                drawArrow(screen, chapterLeft + arrowZone / 2, chapterTop, chapterHeight, false);
                drawArrow(screen, chapterLeft + chapterBox.width - arrowZone / 2, chapterTop,
                          chapterHeight, true);
            }
        }
        // The tiles of the page.
        for (std::size_t n = 0; n < shownPage().count; ++n) {
            const std::size_t i = shownPage().first + n;
            const sf::Vector2f corner = tilePosition(n);
            const levelRecord r = view->record(records, profile, i);
            const bool chosen = at == focus::tile && i == tile;
            // Locked tiles are grey, lighter when chosen. Open tiles show the chosen colour first,
            // then green once completed, else blue.
            const sf::Color fill = !view->open[i] && chosen ? tileLockedChosen
                                   : !view->open[i]         ? tileLocked
                                   : chosen                 ? tileChosen
                                   : r.completed            ? tileDone
                                                            : tileOpen;
            drawBand(screen, {corner.x, corner.y, tileWidth, tileHeight}, fill);
            drawShadowed(screen, sized(std::to_wstring(i + 1), infoTextSize), corner.x + textInset,
                         corner.y + 2);
            // A locked tile shows only its number and the padlock.
            if (!view->open[i]) {
                drawPadlock(screen, corner);
                continue;
            }
            // The best time goes right-aligned at 22 px down and the deaths at 40 px, the deaths
            // only once the level has been tried.
            if (r.completed) {
                const sf::Text best = sized(frameTime(r.bestFrames), tileTextSize);
                drawShadowed(screen, best, corner.x + tileWidth - textInset - textWidth(best),
                             corner.y + 22);
            }
            if (r.attempts > 0) {
                const sf::Text deaths =
                    sized(countWord(L"tileDeaths", r.deaths) + L" " + std::to_wstring(r.deaths),
                          tileTextSize);
                drawShadowed(screen, deaths, corner.x + tileWidth - textInset - textWidth(deaths),
                             corner.y + 40);
            }
        }
        // What is wrong with the pack, under its tiles, as far as there is room.
        if (!problems.empty()) {
            // Rows rounded up: 7 tiles in 4 columns would use 2 rows, so the list starts under the
            // second.
            const std::size_t rowsUsed = (shownPage().count + columns - 1) / columns;
            float y = tilesTop + static_cast<float>(rowsUsed) * (tileHeight + gapY);
            const float room = display::pictureWidth - 2 * tilesLeft;
            std::vector<std::wstring> lines = {tr(L"packProblems")};
            lines.insert(lines.end(), problems.begin(), problems.end());
            const auto fits = static_cast<std::size_t>((problemsBottom - y) / problemLineHeight);
            // When too many lines fit, the last one kept becomes a count of what is hidden. With
            // 10 problems and room for 5 lines, the heading and 3 problems show, then
            // "packMoreProblems 7", since 10 - (5 - 2) = 7.
            if (lines.size() > fits && fits >= 2) {
                lines.resize(fits);
                lines.back() =
                    tr(L"packMoreProblems") + L" " + std::to_wstring(problems.size() - (fits - 2));
            }
            for (const std::wstring& line : lines) {
                drawShadowed(screen, fitted(line, tileTextSize, room, problemText), tilesLeft, y);
                y += problemLineHeight;
            }
        }
        // What the chosen tile holds, in words.
        std::wstring info;
        // The chosen tile is described when a tile has the focus; otherwise Continue's level is,
        // the bands included.
        const std::optional<std::size_t> described =
            at == focus::tile ? std::optional<std::size_t>(tile) : view->next;
        if (view->count() == 0) {
            info = tr(L"packEmpty");
        } else if (described && *described < view->count()) {
            const levelRecord r = view->record(records, profile, *described);
            info = view->levelName(*described);
            const std::wstring colon = colonAfterName(loadedLanguage());
            // Locked: "name: locked". Completed: "name: best <time>, N attempts". An open level
            // with a par time adds it after ", " or, with no record, after the colon.
            if (!view->open[*described])
                info += colon + tr(L"hallLocked");
            else if (r.completed)
                info += colon + tr(L"hallBest") + L" " + frameTime(r.bestFrames) + L", " +
                        std::to_wstring(r.attempts) + L" " + countWord(L"hallAttempts", r.attempts);
            // Par times are looked up by the level's stored name.
            const auto par = view->pack->parFrames.find(view->pack->levels[*described]);
            if (view->open[*described] && par != view->pack->parFrames.end())
                info += (r.completed ? L", " : colon) + tr(L"hallPar") + L" " +
                        frameTime(static_cast<int>(par->second));
        }
        // Long lines are first set in smaller letters, down to smallestInfoTextSize, before they
        // are cut.
        const sf::Text infoText =
            shrunk(info, infoTextSize, smallestInfoTextSize, display::pictureWidth - 2 * tilesLeft);
        drawShadowed(screen, infoText, (display::pictureWidth - textWidth(infoText)) / 2, infoTop);
        // The Continue button appears only when there is a level for it to play.
        if (view->next) {
            drawBand(screen, continueBox, at == focus::resume ? tileChosen : tileOpen);
            drawCentred(screen, sized(tr(L"pauseContinue"), textSize), continueTop, continueHeight);
        }
        display::show(screen);
        pacing::waitRestOfFrame(clock);
    }
}
