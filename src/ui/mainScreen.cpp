/*
 * Runs the profile screen: a loop that each frame gathers the file messages, picks the profiles to
 * show, reads input, then draws and handles a click in drawing order, from the scroll bar to the
 * rows, the new-game button, the language flags and the options and editor buttons. The frame's
 * `clicked` flag, the pointer and the `listScroll` state are shared by all those steps, and a
 * click the bar takes is cleared before the rows see it. The language helpers keep the chosen
 * language number as the level of one record in a separate save. The loop ends with a profile name
 * to play, or with nothing when the window closes, Escape is pressed or a dialog or callback gives
 * up.
 */
#include "ui/mainScreen.h"

#include "shell/display.h"
#include "shell/font.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "text/textHelpers.h"
#include "text/translation.h"
#include "ui/dialogs.h"
#include "ui/uiText.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <cmath>
#include <string>

// The name of the record in the language save whose level field holds the chosen language number.
const char* const languageRecord = "language";

namespace {

// Also the side of the delete button's click square at the left of each row.
constexpr int tileSize = 24; // the background picture's side
// The highest a first row can sit; the notice panel can push it lower.
constexpr int firstRowTop = 30;
// Rows end above the new-game button and its outline.
constexpr int listBottom = 410;
// Both a row's height and the step between row tops, so with the list at 30 there is room for (410
// - 30) / 40 = 9 rows.
constexpr int rowHeight = 40;
// A row slides right by its distance from the pointer, clamped to this range: the row under the
// pointer sticks out least.
constexpr int nearestOffset = 5, farthestOffset = 40;
// A row is 370 pixels wide before its offset is added.
constexpr float rowLeft = 30, rowRight = 400;
constexpr float rowOutline = 3;
// The label is drawn twice: the shadow in the text's own colour, 2 pixels right and lower than the
// white face.
const sf::Vector2f labelShadow(40, -2), labelFace(38, -4);
constexpr float progressTop = 22; // the progress line's place in its row, under the name
const sf::Color progressColour(220, 235, 255);
constexpr float labelMargin = 8; // kept free between a label and its row's right edge
constexpr unsigned smallestLabelSize = 16;
// Pointer distance (in pixels, summed over both axes) times opacity of the delete button.
constexpr float deleteButtonGlow = 8000;
// The delete button's opacity never drops below the faint value nor rises past the full one.
constexpr int deleteButtonFaint = 100, deleteButtonFull = 255;

// The options button: a band under the flags, right of the new-game button.
const sf::FloatRect optionsButton(490, 330, 140, 40);
// Below the options band, 8 pixels under its bottom edge at 370.
const sf::FloatRect editorButton(490, 378, 140, 32);
constexpr unsigned optionsLabelSize = 22;

// The new-game click zone starts one pixel inside the sprite's top-left corner.
const sf::Vector2f newGamePosition(170, 416);
constexpr int newGameLeft = 171, newGameRight = 469, newGameTop = 417, newGameBottom = 479;
constexpr float newGameLabelY = 430;
const sf::Color buttonIdle(200, 200, 200);

// The flags' order is the language number: flag i passes i to chooseLanguage and is framed when
// loadedLanguage() is i.
constexpr int flagCount = 3;
constexpr int flagSpacing = 100; // the flags' tops, one below the other
constexpr int flagHeight = 64;
// A flag reacts to a pointer from this x to the window's right edge at 640.
constexpr int flagZoneLeft = 512;
// Flags start at the window's right edge and slide to rest, or further left while pointed at.
constexpr int flagOutside = 640, flagRest = 540, flagPointed = 512;
const sf::Color flagIdle(125, 125, 125);

// Taken off after each of the three flags, so the blackout loses 12 a frame and is gone after
// about 22 frames.
constexpr int fadeStep = 4;

// The heading: a band across the top, left of the flags.
constexpr float headingWidth = 500, headingHeight = 27;
constexpr unsigned headingSize = 20;
const sf::Color headingBand(30, 60, 100);
// The chosen language's flag sits in a light frame.
constexpr float flagFrame = 4;
const sf::Color flagFrameColour(255, 247, 224);

// The scroll bar, right of the rows at their farthest.
constexpr float barLeft = 450, barWidth = 12;
// The grab zone is 4 pixels wider than the bar on each side.
constexpr int barZoneLeft = 446, barZoneRight = 466;
constexpr float smallestThumb = 20;

// Messages about the files, in a panel above the rows and left of the flags.
constexpr unsigned noticeSize = 14;
// Over the heading: while a file has something to say, that matters more.
constexpr float noticeLeft = 4, noticeTop = 2, noticeWidth = 496;
constexpr std::size_t noticeLines = 7; // the newest messages that fit, whole
constexpr unsigned explanationSize = 18;

// Moves a tenth of the way, in whole pixels: a flag stops up to 9 pixels short of its target.
int slideTowards(int x, int target) {
    // Integer division truncates towards zero: from 640 to 512 the first step is 640 + (-128) / 10
    // = 628.
    return x + (target - x) / 10;
}

// Opacity is 8000 over the summed horizontal and vertical distance from the pointer to (0, rowTop
// + 10): a distance of 40 gives 200, 80 or more gives the faint 100, 31 or less the full 255.
sf::Uint8 deleteButtonAlpha(int pointerX, int pointerY, int rowTop) {
    const float a = deleteButtonGlow /
                    static_cast<float>(std::abs(pointerY - (rowTop + 10)) + std::abs(pointerX));
    if (a > deleteButtonFull) // also when the pointer sits on the corner (a division by 0)
        return deleteButtonFull;
    if (a > deleteButtonFaint)
        return static_cast<sf::Uint8>(a);
    return deleteButtonFaint;
}

// Draws one profile row shifted right by `offset`, its name and progress line, and the delete
// button only when `removable`; the pointer only sets the button's opacity.
void drawRow(sf::RenderTarget& screen, const saveRecord& record, const std::wstring& progress,
             int top, int offset, sf::Vector2i pointer, bool removable) {
    const float d = static_cast<float>(offset);
    const float y = static_cast<float>(top);
    sf::RectangleShape row(sf::Vector2f(rowRight - rowLeft, rowHeight));
    row.setPosition(rowLeft + d, y);
    // Farther rows are lighter and more transparent: offset 5 gives (55, 110, 160, 235), offset 40
    // gives (90, 180, 230, 95).
    row.setFillColor(sf::Color(
        static_cast<sf::Uint8>(50 + offset), static_cast<sf::Uint8>(100 + 2 * offset),
        static_cast<sf::Uint8>(150 + 2 * offset), static_cast<sf::Uint8>(255 - 4 * offset)));
    row.setOutlineColor(sf::Color::Black);
    row.setOutlineThickness(rowOutline);
    screen.draw(row);

    sf::Text label = profileLabel(record);
    // A name set smaller stays on its line's middle.
    const float lower = (static_cast<float>(rowNameSize) - label.getCharacterSize()) / 2;
    label.setPosition(labelShadow.x + d, y + labelShadow.y + lower);
    screen.draw(label);
    label.setFillColor(sf::Color::White);
    label.setPosition(labelFace.x + d, y + labelFace.y + lower);
    screen.draw(label);
    sf::Text line = uiText(progress);
    line.setCharacterSize(rowProgressSize);
    // The progress shadow sits 1 pixel right of and below its face.
    line.setPosition(labelShadow.x + d - 1, y + progressTop + 1);
    screen.draw(line);
    line.setFillColor(progressColour);
    line.setPosition(labelFace.x + d, y + progressTop);
    screen.draw(line);

    if (!removable)
        return;
    // The button does not follow the row's offset, so it stays inside the square that rowClickAt
    // treats as a delete click.
    sf::Sprite remove(registry().img_deleteButton);
    remove.setPosition(1, y);
    remove.setColor(sf::Color(255, 255, 255, deleteButtonAlpha(pointer.x, pointer.y, top)));
    screen.draw(remove);
}

} // namespace

// Tiles the 640 by 480 screen with the background picture; the last column and row reach past the
// edges.
void drawMenuBackground(sf::RenderTarget& screen) {
    sf::Sprite tile(registry().img_background);
    for (int x = 0; x < 640; x += tileSize)
        for (int y = 0; y <= 480; y += tileSize) {
            tile.setPosition(static_cast<float>(x), static_cast<float>(y));
            screen.draw(tile);
        }
}

// 400 - 38 - 8 = 354 pixels for the name.
float profileLabelRoom() {
    return rowRight - labelFace.x - labelMargin;
}

// The label shrinks one point at a time, so a long name never goes below smallestLabelSize even if
// it still overflows.
sf::Text profileLabel(const saveRecord& record) {
    sf::Text label = uiText(StringToWString(record.name));
    label.setCharacterSize(rowNameSize);
    // The widest name the entry lets through, with its level, would run past the row's edge:
    // such a label is set smaller until it fits (names already saved stay as they are).
    while (textWidth(label) > profileLabelRoom() && label.getCharacterSize() > smallestLabelSize)
        label.setCharacterSize(label.getCharacterSize() - 1);
    return label;
}

namespace {

// The band starts rowOutline left of the screen so its left outline falls off-screen; the heading
// is centred on it with a 2-pixel shadow.
void drawHeading(sf::RenderTarget& screen) {
    sf::RectangleShape band(sf::Vector2f(headingWidth + rowOutline, headingHeight));
    band.setPosition(-rowOutline, 0);
    band.setFillColor(headingBand);
    band.setOutlineColor(sf::Color::Black);
    band.setOutlineThickness(rowOutline);
    screen.draw(band);
    sf::Text heading = uiText(tr(L"profilesHeading"));
    heading.setCharacterSize(headingSize);
    const float x = (headingWidth - textWidth(heading)) / 2;
    const float y = centredTextTop(heading, 0, headingHeight);
    heading.setPosition(x + 2, y + 2);
    screen.draw(heading);
    heading.setFillColor(sf::Color::White);
    heading.setPosition(x, y);
    screen.draw(heading);
}

// Three translated lines, the profile's name following the third.
std::wstring deleteQuestion(const std::string& name) {
    return tr(L"confirmDelete1") + L"\n" + tr(L"confirmDelete2") + L"\n" + tr(L"confirmDelete3") +
           StringToWString(name);
}

// Re-reads the translation and centres the label on x = 320, half the screen's width; called again
// whenever the language may have changed.
void centreNewGameLabel(sf::Text& label) {
    label.setString(displayString(tr(L"newGame")));
    label.setPosition(320 - textWidth(label) / 2, newGameLabelY);
}

} // namespace

namespace {

// The language record, also when Windows line ends left a carriage return after its name.
const saveRecord* languageEntry(const sauvegarde& languageSave) {
    for (const saveRecord& record : languageSave.records) {
        if (record.name == languageRecord || record.name == std::string(languageRecord) + "\r")
            return &record;
    }
    return nullptr;
}

} // namespace

// A missing record or a lost level gives number -1; when the number names no file, the English
// file is loaded instead. With no record in a writable save only the loader's own problem is
// returned. When the loaded file is not the one the number names, the save's path and the reason
// come first: a stored 7 without a file gives "... holds no language number (7), so the texts are
// in English."
std::string loadStoredLanguage(const sauvegarde& languageSave) {
    const saveRecord* stored = languageEntry(languageSave);
    const int language = stored && !stored->levelLost ? stored->level : -1;
    // Without a language that can be read, English: the texts must never be blank.
    std::string file = languageFile(language);
    if (file.empty())
        file = languageFile(englishLanguage);
    std::string problem = traductionLoad(file);
    if (!stored && languageSave.canWrite())
        return problem;
    if (file != languageFile(language)) {
        const std::string what = !stored ? "cannot be read, so the texts are in English."
                                 : stored->levelLost
                                     ? "holds no language number, so the texts are in English."
                                     : "holds no language number (" + intToString(language) +
                                           "), so the texts are in English.";
        problem = languageSave.path + " " + what + (problem.empty() ? "" : " " + problem);
    }
    return problem;
}

// Stores `language` as the record's level and loads its file, or English when it has none; the
// loader's problem text becomes the screen's language notice.
std::string chooseLanguage(sauvegarde& languageSave, int language) {
    // A record left with a carriage return by Windows line ends is mended rather than doubled.
    for (saveRecord& record : languageSave.records) {
        if (record.name == std::string(languageRecord) + "\r" &&
            !languageSave.existProfile(languageRecord))
            record.name = languageRecord;
    }
    // Without the record no choice could ever be stored, and every text would stay empty.
    if (!languageSave.existProfile(languageRecord))
        languageSave.newProfile(languageRecord);
    languageSave.setLevel(languageRecord, language);
    const std::string file = languageFile(language);
    return traductionLoad(file.empty() ? languageFile(englishLanguage) : file);
}

// Distance from the pointer to the row's middle at rowTop + 20, clamped to 5..40: on the middle it
// is 5, 100 pixels away it is 40.
int rowOffset(int pointerY, int rowTop) {
    return std::clamp(std::abs(pointerY - (rowTop + rowHeight / 2)), nearestOffset, farthestOffset);
}

// A click counts only from rowTop + 1 to rowTop + 39. Inside the row as shifted by its offset it
// chooses; otherwise a click in the 24-pixel square at the screen's left, in the row's top 24
// pixels, deletes.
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

// With no usable level count only "hall N" is shown; a level at or past the count shows the
// finished text. The chapter named is the last one in the list whose first index is at or before
// the shown level: with chapters starting at 0 and 4, level 4 shows the second chapter.
std::wstring profileProgress(const saveRecord& record, std::size_t levelCount,
                             const std::vector<packChapter>& chapters) {
    const int shown = shownLevel(record, levelCount);
    const bool countKnown = levelCount > 0 && levelCount < static_cast<std::size_t>(INT_MAX);
    if (!countKnown)
        return tr(L"hallNumber") + L" " + std::to_wstring(shown + 1);
    if (static_cast<std::size_t>(shown) >= levelCount)
        return tr(L"profileDone");
    std::wstring text = tr(L"hallNumber") + L" " + std::to_wstring(shown + 1) + L" " +
                        tr(L"profileOf") + L" " + std::to_wstring(levelCount);
    // A chapter whose name no language file gives is left unsaid.
    std::wstring name;
    for (const packChapter& c : chapters)
        if (static_cast<std::size_t>(shown) >= c.first)
            name = c.key.empty() ? L"" : tr(c.key);
    if (!name.empty())
        text += L" \u2013 " + name;
    return text;
}

// A lost or negative level counts as the first; a level past the count is capped at it, so 25 of
// 20 shows as 20 and reads as finished.
int shownLevel(const saveRecord& record, std::size_t levelCount) {
    if (record.levelLost || record.level < 0)
        return 0;
    return static_cast<std::size_t>(record.level) > levelCount ? static_cast<int>(levelCount)
                                                               : record.level;
}

// Sets `playable` and returns what to tell the player first, empty when the level is simply
// playable. A lost or negative level still plays, from the first level; a level at or past the
// count does not, and with no levels at all even level 0 is refused.
std::wstring levelExplanation(const saveRecord& record, const std::string& path,
                              std::size_t levelCount, bool& playable) {
    const std::wstring name = StringToWString(record.name);
    const std::wstring again = L" " + name + L" starts again from the first level.";
    playable = true;
    if (record.levelLost)
        return name + L": the level in " + StringToWString(path) + L" could not be read." + again;
    if (record.level < 0)
        return name + L": " + StringToWString(path) + L" holds level " +
               std::to_wstring(record.level) + L", which is no level of the game." + again;
    if (static_cast<std::size_t>(record.level) < levelCount)
        return L"";
    playable = false;
    if (levelCount == 0)
        return L"There is no level to play.";
    if (static_cast<std::size_t>(record.level) == levelCount)
        return name + L" has played every level of the game.";
    return name + L": " + StringToWString(path) + L" holds level " + std::to_wstring(record.level) +
           L", past the game's " + std::to_wstring(levelCount) +
           (levelCount == 1 ? L" level." : L" levels.");
}

// Rows that fit between the list's top and listBottom, at least one: a top of 30 gives 9, a top of
// 200 gives 5.
int listScroll::rowsShown() const {
    return std::max(1, (listBottom - top) / rowHeight);
}

// The largest first row index that still fills the view; 0 when all rows fit.
int listScroll::farthest() const {
    return std::max(0, count - rowsShown());
}

// Clamps after moving, so by(0) just brings `first` back into range after the count shrank.
void listScroll::by(int rows) {
    first = std::clamp(first + rows, 0, farthest());
}

bool listScroll::hasBar() const {
    return count > rowsShown();
}

float listScroll::trackHeight() const {
    return static_cast<float>(rowsShown() * rowHeight);
}

// The thumb's share of the track is the share of rows shown: 9 of 18 on a 360-pixel track gives
// 180, never less than 20.
float listScroll::thumbHeight() const {
    return std::max(smallestThumb, trackHeight() * static_cast<float>(rowsShown()) /
                                       static_cast<float>(std::max(count, 1)));
}

// Moves linearly from the track's top to its end as `first` goes from 0 to the farthest: with 18
// rows, 9 shown and first 9 the thumb sits at top + 180.
float listScroll::thumbTop() const {
    const int far = farthest();
    return static_cast<float>(top) +
           (far == 0 ? 0 : (trackHeight() - thumbHeight()) * static_cast<float>(first) / far);
}

bool listScroll::onBar(int x, int y) const {
    return hasBar() && x >= barZoneLeft && x <= barZoneRight && y >= top &&
           y <= top + rowsShown() * rowHeight;
}

// Maps the pointer to a first row with the thumb centred on it. With top 30, track 360, thumb 180:
// y = 210 gives (180 - 90) / 180 = 0.5, 0.5 * 9 = 4.5, rounded to 5. When the thumb fills the
// track nothing moves.
void listScroll::dragTo(int y) {
    const float room = trackHeight() - thumbHeight();
    if (room <= 0)
        return;
    const float along = (static_cast<float>(y - top) - thumbHeight() / 2) / room;
    first = std::clamp(static_cast<int>(std::lround(along * static_cast<float>(farthest()))), 0,
                       farthest());
}

namespace {

// The messages about files: bytes as the files named them, shown one for one.
std::wstring noticeString(const std::string& text) {
    // Control characters other than newline, and DEL, become '?' so each byte keeps one visible
    // glyph.
    std::wstring wide = StringToWString(text);
    for (wchar_t& c : wide) {
        if (c != L'\n' && (c < 32 || c == 127))
            c = L'?';
    }
    return wide;
}

// The newest messages whose wrapped lines fit the panel, in their order.
std::wstring noticeText(const std::vector<std::string>& notices) {
    std::wstring text;
    std::size_t lines = 0;
    // Walks from the newest message back, wrapping each to the panel's inner width and counting
    // its lines; it stops at the first that would pass seven lines, and prepends so older messages
    // stay above. With wrapped heights 3, 2, 4 from oldest to newest, 4 + 2 fit and the 3 does
    // not.
    for (auto it = notices.rbegin(); it != notices.rend(); ++it) {
        const std::wstring wrapped =
            wrappedText(noticeString(*it), noticeWidth - 2 * noticeLeft, noticeSize)
                .getString()
                .toWideString();
        lines += static_cast<std::size_t>(std::count(wrapped.begin(), wrapped.end(), L'\n')) + 1;
        if (lines > noticeLines)
            break;
        text = text.empty() ? wrapped : wrapped + L"\n" + text;
    }
    return text;
}

} // namespace

// Returns the name of the profile to play, or nothing when the window closes, Escape is pressed, a
// dialog is closed or an options or editor callback returns false.
std::optional<std::string> mainScreen(sf::RenderWindow& screen, sauvegarde& gameSave,
                                      sauvegarde& languageSave,
                                      const profileScreenSetting& setting) {
    const sf::Texture* flagImages[flagCount] = {
        &registry().img_frenchFlag, &registry().img_englishFlag, &registry().img_deutschFlag};
    sf::Sprite flags[flagCount];
    int flagX[flagCount];
    for (int i = 0; i < flagCount; ++i) {
        flags[i].setTexture(*flagImages[i], true);
        // Every flag starts at the screen's edge and slides in over the first frames.
        flagX[i] = flagOutside;
    }
    sf::Sprite newGame(registry().img_newGame);
    newGame.setPosition(newGamePosition);
    sf::Text newGameLabel = uiText(L"");
    centreNewGameLabel(newGameLabel);
    sf::RectangleShape blackout(sf::Vector2f(640, 480));
    int fade = 255; // opacity of the black laid over the screen as it appears

    // Replaced by chooseLanguage's result each time a flag is clicked.
    std::string languageNotice = setting.languageNotice;
    std::vector<std::string> shownNotices;
    sf::Text notice = uiText(L"", sf::Color::White);
    sf::RectangleShape noticePanel;
    noticePanel.setFillColor(sf::Color(0, 0, 0, 170));
    listScroll list;
    bool dragging = false;
    bool escapeFromScreenBehind = false; // held since the options or the editor closed

    sf::Vector2i pointer(0, 0);
    sf::Clock clock;
    for (;;) {
        // The messages change when a save is written or a language chosen.
        std::vector<std::string> notices = setting.notices;
        for (const sauvegarde* store : {&gameSave, &languageSave})
            notices.insert(notices.end(), store->notices.begin(), store->notices.end());
        if (!languageNotice.empty())
            notices.push_back(languageNotice);
        // Rewrapping and resizing happen only when the message list differs from the last frame's.
        if (notices != shownNotices) {
            shownNotices = notices;
            const std::wstring text = noticeText(notices);
            notice = uiText(text, sf::Color::White);
            notice.setCharacterSize(noticeSize);
            notice.setPosition(noticeLeft + 4, noticeTop + 2);
            const float height = text.empty() ? 0 : textHeight(notice) + 8;
            noticePanel.setSize(sf::Vector2f(noticeWidth, height));
            noticePanel.setPosition(noticeLeft, noticeTop);
            // The rows start 6 pixels below the panel, never above firstRowTop: a 60-pixel panel
            // puts them at 2 + 60 + 6 = 68.
            list.top = std::max(firstRowTop, static_cast<int>(noticeTop + height) + 6);
        }
        // Only the profiles the screen may show, in file order.
        std::vector<std::size_t> shown;
        // Only the first profileLimit records are looked at.
        for (std::size_t i = 0; i < std::min(gameSave.records.size(), profileLimit); ++i) {
            if (shownProfile(gameSave, i))
                shown.push_back(i);
        }
        // Recounted each frame and re-clamped, since a deletion may have shortened the list.
        list.count = static_cast<int>(shown.size());
        list.by(0);

        bool clicked = false;
        sf::Event event;
        while (input::pollEvent(event)) {
            if (event.type == sf::Event::MouseMoved) {
                pointer = {event.mouseMove.x, event.mouseMove.y};
                if (dragging)
                    list.dragTo(pointer.y);
            } else if (event.type == sf::Event::MouseButtonPressed &&
                       event.mouseButton.button == sf::Mouse::Left) {
                // The click is only noted; each element checks it against the pointer as it is
                // drawn below.
                clicked = true;
            } else if (event.type == sf::Event::MouseButtonReleased) {
                // Any button's release ends a bar drag.
                dragging = false;
            } else if (event.type == sf::Event::MouseWheelScrolled &&
                       event.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel) {
                const float delta = event.mouseWheelScroll.delta;
                // Each wheel event scrolls at least one row: a delta of 0.3 moves up one, -2 moves
                // down two.
                list.by(delta > 0 ? -std::max(1, static_cast<int>(delta))
                                  : std::max(1, static_cast<int>(-delta)));
            } else if (event.type == sf::Event::KeyPressed) {
                switch (event.key.code) {
                case sf::Keyboard::Up:
                    list.by(-1);
                    break;
                case sf::Keyboard::Down:
                    list.by(1);
                    break;
                case sf::Keyboard::PageUp:
                    list.by(-list.rowsShown());
                    break;
                case sf::Keyboard::PageDown:
                    list.by(list.rowsShown());
                    break;
                // Moving by the whole count is enough to clamp to either end.
                case sf::Keyboard::Home:
                    list.by(-list.count);
                    break;
                case sf::Keyboard::End:
                    list.by(list.count);
                    break;
                default:
                    break;
                }
            } else if (event.type == sf::Event::Closed) {
                return std::nullopt;
            }
        }
        // The Escape that left the options or the editor may still be down here: only one
        // pressed after it was let go leaves the game.
        if (!input::isKeyDown(sf::Keyboard::Escape))
            escapeFromScreenBehind = false;
        else if (!escapeFromScreenBehind)
            return std::nullopt;
        // A click on the bar starts a drag and is consumed, so no row beneath reacts.
        if (clicked && list.onBar(pointer.x, pointer.y)) {
            dragging = true;
            list.dragTo(pointer.y);
            clicked = false;
        }

        screen.clear(sf::Color::White);
        drawMenuBackground(screen);
        drawHeading(screen);
        if (!shownNotices.empty()) {
            screen.draw(noticePanel);
            screen.draw(notice);
        }

        // Draws from `first` until the view or the list runs out.
        for (int row = 0; row < list.rowsShown() && list.first + row < list.count; ++row) {
            const std::size_t i = shown[static_cast<std::size_t>(list.first + row)];
            const int top = list.top + rowHeight * row;
            const saveRecord& seen = gameSave.records[i];
            drawRow(screen, seen, profileProgress(seen, setting.levelCount, setting.chapters), top,
                    rowOffset(pointer.y, top), pointer, gameSave.canWrite());
            if (!clicked)
                continue;
            const rowClick click = rowClickAt(pointer.x, pointer.y, top);
            // A copy: deleteProfile below removes the record while its name is still used for the
            // callback.
            const saveRecord record = gameSave.records[i];
            if (click == rowClick::choose) {
                bool playable = true;
                const std::wstring why =
                    levelExplanation(record, gameSave.path, setting.levelCount, playable);
                // A popup that returns false ends the screen.
                if (!why.empty() && !popup(screen, why, explanationSize))
                    return std::nullopt;
                if (playable)
                    return record.name;
                break; // the popup took the frame's picture
            }
            if (click == rowClick::remove && gameSave.canWrite()) {
                // No answer ends the screen; "no" leaves the profile and the loop goes on.
                const std::optional<bool> sure =
                    question(screen, deleteQuestion(record.name), tr(L"yes"), tr(L"no"));
                if (!sure)
                    return std::nullopt;
                if (*sure) {
                    gameSave.deleteProfile(record.name);
                    // The callback runs only if the profile is really gone after the deletion.
                    if (setting.profileDeleted && !gameSave.existProfile(record.name))
                        setting.profileDeleted(record.name);
                    break; // the rows below have moved up
                }
            }
        }
        if (list.hasBar()) {
            sf::RectangleShape track(sf::Vector2f(barWidth, list.trackHeight()));
            track.setPosition(barLeft, static_cast<float>(list.top));
            track.setFillColor(sf::Color(0, 0, 0, 60));
            screen.draw(track);
            sf::RectangleShape thumb(sf::Vector2f(barWidth, list.thumbHeight()));
            thumb.setPosition(barLeft, list.thumbTop());
            thumb.setFillColor(sf::Color(50, 100, 150));
            thumb.setOutlineColor(sf::Color::Black);
            thumb.setOutlineThickness(1);
            screen.draw(thumb);
        }

        // A save that could not be read offers nothing that would write it.
        if (gameSave.canWrite()) {
            const bool overNewGame = pointer.y >= newGameTop && pointer.y <= newGameBottom &&
                                     pointer.x >= newGameLeft && pointer.x <= newGameRight;
            newGame.setColor(overNewGame ? sf::Color::White : buttonIdle);
            if (overNewGame && clicked) {
                // Drawn first so that the name entry shows the button behind it.
                screen.draw(newGame);
                screen.draw(newGameLabel);
                // The limit counts every record, shown or not.
                if (gameSave.records.size() >= profileLimit) {
                    if (!popup(screen,
                               L"No more than " + std::to_wstring(profileLimit) +
                                   L" profiles: delete one to make room.",
                               explanationSize))
                        return std::nullopt;
                } else {
                    const std::optional<std::string> name = getName(screen);
                    if (!name)
                        return std::nullopt;
                    // An empty name would be a row without a name: Enter alone leaves the entry.
                    if (name->empty()) {
                    } else if (gameSave.existProfile(*name)) {
                        if (!popup(screen, tr(L"profileExistAlready")))
                            return std::nullopt;
                    } else {
                        gameSave.newProfile(*name);
                        // The count is raised at once so the scroll can reach the new last row
                        // before the next frame recounts the list.
                        list.count = static_cast<int>(shown.size()) + 1;
                        list.by(list.count); // the new profile comes into view
                    }
                }
            }
            screen.draw(newGame);
            screen.draw(newGameLabel);
        }

        // Each frame slides every flag, lets a click choose its language, and frames the loaded
        // one in full colour.
        for (int i = 0; i < flagCount; ++i) {
            const int top = flagSpacing * i;
            const bool over = pointer.x >= flagZoneLeft && pointer.x <= 640 && pointer.y > top &&
                              pointer.y <= top + flagHeight;
            flags[i].setColor(over ? sf::Color::White : flagIdle);
            flagX[i] = slideTowards(flagX[i], over ? flagPointed : flagRest);
            if (over && clicked) {
                languageNotice = chooseLanguage(languageSave, i);
                centreNewGameLabel(newGameLabel);
            }
            flags[i].setPosition(static_cast<float>(flagX[i]), static_cast<float>(top));
            // The loaded language's flag is framed and never greyed, even when not pointed at.
            if (i == loadedLanguage()) {
                const sf::FloatRect at = flags[i].getGlobalBounds();
                sf::RectangleShape frame(
                    sf::Vector2f(at.width + 2 * flagFrame, at.height + 2 * flagFrame));
                frame.setPosition(at.left - flagFrame, at.top - flagFrame);
                frame.setFillColor(flagFrameColour);
                frame.setOutlineColor(sf::Color::Black);
                frame.setOutlineThickness(1);
                screen.draw(frame);
                flags[i].setColor(sf::Color::White);
            }
            screen.draw(flags[i]);
            // The screen rises from black, darkened once after each flag.
            if (fade > 0) {
                blackout.setFillColor(sf::Color(0, 0, 0, static_cast<sf::Uint8>(fade)));
                screen.draw(blackout);
                fade -= fadeStep;
            }
        }

        // The options and the editor: bands under the flags, right of the new-game button.
        const struct {
            const sf::FloatRect& area;
            const wchar_t* label;
            const std::function<bool()>& open;
        } buttons[] = {{optionsButton, L"pauseOptions", setting.openOptions},
                       {editorButton, L"editorButton", setting.openEditor}};
        for (const auto& button : buttons) {
            if (!button.open)
                continue;
            const sf::FloatRect& area = button.area;
            const bool over =
                area.contains(static_cast<float>(pointer.x), static_cast<float>(pointer.y));
            sf::RectangleShape band(sf::Vector2f(area.width, area.height));
            // A pointed band slides 6 pixels left and lightens.
            band.setPosition(area.left - (over ? 6 : 0), area.top);
            band.setFillColor(over ? sf::Color(90, 160, 220) : sf::Color(50, 100, 150));
            band.setOutlineColor(sf::Color::Black);
            band.setOutlineThickness(rowOutline);
            screen.draw(band);
            sf::Text label = uiText(tr(button.label));
            label.setCharacterSize(optionsLabelSize);
            const float x = band.getPosition().x + (area.width - textWidth(label)) / 2;
            const float y = centredTextTop(label, area.top, area.height);
            label.setPosition(x + 2, y + 2);
            screen.draw(label);
            label.setFillColor(sf::Color::White);
            label.setPosition(x, y);
            screen.draw(label);
            // A callback returning false ends the screen; otherwise the Escape guard is armed and
            // the new-game label re-read, as the translation may differ afterwards.
            if (over && clicked) {
                if (!button.open())
                    return std::nullopt;
                escapeFromScreenBehind = true;
                centreNewGameLabel(newGameLabel);
            }
        }

        // Waits out the rest of the frame, then shows what was drawn.
        pacing::waitRestOfFrame(clock);
        display::show(screen);
    }
}
