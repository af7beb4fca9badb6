#include "editor/editor.h"
#include "editor/editorKinds.h"
#include "level/loader.h"
#include "shell/font.h"
#include "text/textHelpers.h"
#include "text/translation.h"
#include "ui/intro.h"
#include "ui/levelScreen.h"
#include "ui/mainScreen.h"
#include "ui/optionsScreen.h"
#include "ui/pauseMenu.h"
#include "ui/uiText.h"

#include <SFML/Graphics/Text.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

// Every text of the three language files must fit where the game draws it, in the game's font.
// A translator who writes a line too long learns it here, with the line named.

namespace {

// Room for each kind of text, in pixels at the game's text size.
enum class place {
    introLine,      // a page of the introduction starts 30 px from the window's left edge
    textBoxLine,    // a line of a text box starts 5 px inside the 384-pixel box
    endLine,        // a closing line of the ending: 15 px left of the panel's resting x, 371
    newGameLabel,   // centred on the new-game button
    dialogLine,     // a line of a message centred in the 384-pixel dialog box
    deletePrompt,   // the question's last line, which the profile name follows
    answer,         // "yes" and "no", in the dialog box's lower corners
    namePrompt,     // the grey prompt of the name entry, centred in its frame
    menuBand,       // a label centred in a band of the pause menu
    optionsRow,     // an options row's label, measured below with the row's values
    optionsValue,   // a value of an options row, measured with its row
    optionsNotice,  // the message under the options, across the picture
    hallName,       // a hall's name and number, in the band over the level
    tileLine,       // a line of a hall's tile, with a count
    hallInfo,       // a part of the line under the tiles, measured below as whole lines
    cardLabel,      // a label of the completion card, with its time
    editorKeys,     // a line of the editor's help strip, beside the palette
    editorStatus,   // a kind's name in the editor's status band, after the file and the grid
    editorBanner,   // the band over a test play
    editorMessage,  // a message wrapped in the dialog box at the editor's size
    editorField,    // a field's name in the editor's panel, with its value on the right
    editorHint,     // the line under the panel's fields
    editorProblems, // the heading of the checker's messages, with their count
    editorButton,   // the editor's band on the profile screen, at the options' size
    chapterName,    // a chapter's name, between the arrows of its band
    problemLine,    // a line over a pack's faults, with a count
    profileTitle,   // the profile screen's heading, in its band left of the flags
    progressPart,   // a part of a profile's progress line, measured below as whole lines
    introHint,      // the line at a page's foot that says how to go on
};

constexpr float introWidth = 640 - 2 * 30;   // same margin on the right as on the left
constexpr float textBoxWidth = 384 - 2 * 5;  // same inset on the right as on the left
constexpr float endWidth = 640 - 356 - 15;   // from x = 356 to 15 px before the window's edge
constexpr float newGameWidth = 298 - 2 * 10; // the button's 298-pixel clickable face
constexpr float dialogWidth = 384 - 2 * 10;
// The two answer zones (from the box's left edge to 20 px past "yes", from 20 px before "no" to
// the right edge) must not meet, or one click would answer both.
constexpr float answersWidth = 384 - 2 * 20;
// The name entry refuses letters once its label is this wide; before the first letter the label
// is the prompt, so a wider prompt would let no name be typed at all.
constexpr float nameEntryLimit = 285;
// The delete question ends at y = 240 and the box begins at y = 96.
constexpr float questionHeight = 240 - 96 - 10;
constexpr float introPageHeight = 480 - 2 * 10; // a page is drawn from y = 10
constexpr float menuBandWidth = pauseLayout::bandWidth - 2 * pauseLayout::labelInset;

struct keyPlace {
    std::wstring key;
    place where;
};

// The campaign's chapters name their keys in the game folder's lvl/chapters.
std::vector<std::wstring> chapterKeys() {
    std::vector<std::wstring> keys;
    std::ifstream file(std::string(LUMENHALL_GAME_DIR) + "/" + chaptersPath);
    std::string key, level;
    for (std::string line; std::getline(file, line);)
        if (std::istringstream(line) >> key >> level && key[0] != '#')
            keys.push_back(StringToWString(key));
    return keys;
}

// The keys the game looks up, in the order of their use: 130 and the chapters' names, then
// the editor's.
std::vector<keyPlace> gameKeys() {
    std::vector<keyPlace> keys;
    keys.push_back({L"newGame", place::newGameLabel});
    for (const wchar_t* key : {L"confirmDelete1", L"confirmDelete2", L"profileExistAlready"})
        keys.push_back({key, place::dialogLine});
    keys.push_back({L"confirmDelete3", place::deletePrompt});
    keys.push_back({L"yes", place::answer});
    keys.push_back({L"no", place::answer});
    keys.push_back({L"enterYourName", place::namePrompt});
    const int introLines[] = {4, 4, 4, 5, 4};
    for (int page = 1; page <= 5; ++page)
        for (int line = 1; line <= introLines[page - 1]; ++line)
            keys.push_back({L"intro" + std::to_wstring(page * 10 + line), place::introLine});
    for (int line = 1; line <= 7; ++line)
        keys.push_back({L"end" + std::to_wstring(line), place::endLine});
    // The tree's speeches: groups 1 to 11, each of so many lines.
    const int treeLines[] = {4, 2, 2, 2, 4, 5, 5, 3, 3, 5, 2};
    for (int group = 1; group <= 11; ++group)
        for (int line = 1; line <= treeLines[group - 1]; ++line)
            keys.push_back({L"arbret" + std::to_wstring(group * 10 + line), place::textBoxLine});
    for (int line = 1; line <= 8; ++line)
        keys.push_back({L"instruction" + std::to_wstring(line), place::textBoxLine});
    keys.push_back({L"pauseHeading", place::menuBand});
    for (pauseChoice item :
         {pauseChoice::resume, pauseChoice::restart, pauseChoice::showMe, pauseChoice::levels,
          pauseChoice::options, pauseChoice::title, pauseChoice::quit})
        keys.push_back({pauseLabelKey(item), place::menuBand});
    keys.push_back({L"optionsHeading", place::menuBand});
    for (const wchar_t* key : optionsRowKeys)
        keys.push_back({key, place::optionsRow});
    for (const wchar_t* key : {L"optOn", L"optOff", L"optPressKey", L"keySpace"})
        keys.push_back({key, place::optionsValue});
    for (const wchar_t* key : {L"keyTaken", L"keyRefused"})
        keys.push_back({key, place::optionsNotice});
    keys.push_back({L"hallsHeading", place::menuBand});
    keys.push_back({L"hallNumber", place::hallName});
    keys.push_back({L"tileDeaths", place::tileLine});
    for (const wchar_t* key : {L"hallLocked", L"hallBest", L"hallAttempts", L"hallPar"})
        keys.push_back({key, place::hallInfo});
    keys.push_back({L"packAuthor", place::chapterName});
    keys.push_back({L"packEmpty", place::hallInfo});
    for (const wchar_t* key : {L"packProblems", L"packMoreProblems"})
        keys.push_back({key, place::problemLine});
    for (const std::wstring& key : chapterKeys())
        keys.push_back({key, place::chapterName});
    for (const wchar_t* key : {L"cardTime", L"cardBest", L"cardAttempts"})
        keys.push_back({key, place::cardLabel});
    keys.push_back({L"pressAKey", place::dialogLine});
    keys.push_back({L"solutionBanner", place::menuBand});
    keys.push_back({L"profilesHeading", place::profileTitle});
    for (const wchar_t* key : {L"profileOf", L"profileDone"})
        keys.push_back({key, place::progressPart});
    keys.push_back({L"tileDeathsOne", place::tileLine});
    keys.push_back({L"hallAttemptsOne", place::hallInfo});
    keys.push_back({L"cardAttemptsOne", place::cardLabel});
    for (const wchar_t* key : {L"introNext", L"introStart"})
        keys.push_back({key, place::introHint});
    for (const wchar_t* key : {L"editorKeys1", L"editorKeys2", L"editorKeys3"})
        keys.push_back({key, place::editorKeys});
    for (const wchar_t* key : {L"editorGrid", L"editorFree"})
        keys.push_back({key, place::editorStatus});
    for (const wchar_t* key : {L"editorLeave1", L"editorLeave2"})
        keys.push_back({key, place::dialogLine});
    for (const wchar_t* key : {L"editorTestPlay", L"editorRecording"})
        keys.push_back({key, place::editorBanner});
    for (const wchar_t* key : {L"editorTestCompleted", L"editorRunKept", L"editorRunNotKept"})
        keys.push_back({key, place::editorMessage});
    std::set<std::string> fields;
    for (const std::string& key : recordKeys()) {
        keys.push_back({kindNameKey(key), place::editorStatus});
        for (const recordField& f : recordFields(key))
            fields.insert(f.name);
        fields.insert(extraField(key).name);
    }
    for (const std::string& name : fields)
        keys.push_back(
            {L"editorField_" + std::wstring(name.begin(), name.end()), place::editorField});
    keys.push_back({L"editorPanelHint", place::editorHint});
    for (const wchar_t* key : {L"editorProblems", L"editorNoProblem"})
        keys.push_back({key, place::editorProblems});
    keys.push_back({L"editorButton", place::editorButton});
    keys.push_back({L"editorHeading", place::menuBand});
    keys.push_back({L"editorNewLevel", place::menuBand});
    keys.push_back({L"editorLevelName", place::namePrompt});
    return keys;
}

std::string utf8(const std::wstring& text) {
    const auto bytes = displayString(text).toUtf8();
    return std::string(bytes.begin(), bytes.end());
}

sf::FloatRect bounds(const std::wstring& text, unsigned size = textSize) {
    return sf::Text(displayString(text), gameFont(), size).getLocalBounds();
}
float rightEdge(const std::wstring& text) {
    const sf::FloatRect box = bounds(text);
    return box.left + box.width;
}

// The widest name the name entry lets through: letters are added while the label is narrower
// than its limit, so the last one may cross it.
std::wstring widestName() {
    wchar_t widest = L'W';
    for (wchar_t c = 33; c < 127; ++c) {
        if (bounds(std::wstring(1, c)).width > bounds(std::wstring(1, widest)).width)
            widest = c;
    }
    // Bounded: a font that measures nothing must fail the checks, not hang the suite.
    std::wstring name;
    while (bounds(name).width < nameEntryLimit && name.size() < 200)
        name += widest;
    return name;
}

class LanguageFile : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        ASSERT_FALSE(gameFont().getInfo().family.empty()) << "the game's font did not load";
        path = std::string(LUMENHALL_GAME_DIR) + "/" + languageFile(GetParam());
        readLanguageFile(path, texts);
        ASSERT_FALSE(texts.empty()) << path << " is missing or unreadable";
    }
    const std::wstring& text(const std::wstring& key) { return texts[key]; }

    std::string path;
    translationTable texts;
};

TEST_P(LanguageFile, HoldsEveryKeyAndNoOther) {
    const std::vector<keyPlace> keys = gameKeys();
    ASSERT_GE(chapterKeys().size(), 5u) << "lvl/chapters is missing from the game folder";
    // The game's, the chapters', the editor's, one per kind and one per field name.
    ASSERT_GT(keys.size(), 130u + chapterKeys().size() + 18u + recordKeys().size());
    std::set<std::wstring> expected;
    for (const keyPlace& k : keys) {
        expected.insert(k.key);
        if (!texts.count(k.key)) {
            ADD_FAILURE() << path << ": missing key " << utf8(k.key);
            continue;
        }
        EXPECT_FALSE(text(k.key).empty()) << path << ": empty text for " << utf8(k.key);
    }
    for (const auto& [key, value] : texts)
        EXPECT_TRUE(expected.count(key)) << path << ": unknown key \"" << utf8(key) << '"';
}

TEST_P(LanguageFile, EveryLineFitsWhereItIsDrawn) {
    std::ostringstream overflows;
    auto check = [&](const std::wstring& what, float width, float room) {
        if (width > room)
            overflows << "\n  " << utf8(what) << ": " << std::lround(width) << " px, "
                      << std::lround(room) << " available";
    };
    const std::wstring name = widestName();
    for (const keyPlace& k : gameKeys()) {
        const std::wstring& line = text(k.key);
        const std::wstring named = k.key + L" \"" + line + L"\"";
        switch (k.where) {
        case place::introLine:
            check(named, rightEdge(line), introWidth);
            break;
        case place::textBoxLine:
            check(named, rightEdge(line), textBoxWidth);
            break;
        case place::endLine:
            check(named, rightEdge(line), endWidth);
            break;
        case place::newGameLabel:
            check(named, bounds(line).width, newGameWidth);
            break;
        case place::dialogLine:
            check(named, bounds(line).width, dialogWidth);
            break;
        case place::deletePrompt:
            check(named + L" with the widest name", bounds(line + name).width, dialogWidth);
            break;
        case place::namePrompt:
            check(named, bounds(line).width, nameEntryLimit - 1);
            break;
        case place::menuBand:
            check(named, bounds(line).width, menuBandWidth);
            break;
        case place::optionsNotice:
            check(named, bounds(line, optionsLayout::rowTextSize).width, 640 - 2 * 10);
            break;
        case place::optionsRow:
        case place::optionsValue:
        case place::hallInfo:
        case place::progressPart:
            break; // measured as rows below
        case place::hallName:
            check(named, bounds(line + L" 26").width, 640 - 2 * 20);
            break;
        case place::tileLine:
            check(named, bounds(line + L" 999", levelLayout::tileTextSize).width,
                  levelLayout::tileWidth - 12);
            break;
        case place::chapterName:
            check(named, bounds(line, levelLayout::chapterTextSize).width,
                  640 - 2 * levelLayout::chapterLeft - 2 * levelLayout::arrowZone);
            break;
        case place::problemLine:
            check(named, bounds(line + L" 999", levelLayout::tileTextSize).width,
                  640 - 2 * levelLayout::tilesLeft);
            break;
        case place::cardLabel:
            // The card is 300 wide; 16 px inside each edge and 20 between label and time.
            check(named, bounds(line, 22).width + bounds(L"10:00.0", 22).width, 300 - 32 - 20);
            break;
        case place::profileTitle:
            // The band runs from the left edge to 500, short of the flags.
            check(named, bounds(line, 20).width, 500 - 2 * 10);
            break;
        case place::introHint:
            check(named, bounds(line, introHintSize).width, 640 - 2 * 10);
            break;
        case place::answer:
            break; // measured as a pair below
        case place::editorKeys:
            check(named, bounds(line, editorLayout::stripTextSize).width,
                  editorLayout::areaWidth - 2 * 6);
            break;
        case place::editorStatus:
            // After a file name of 16 letters, the grid and the zoom.
            check(named + L" in the status",
                  bounds(L"WWWWWWWWWWWWWWWW *   " + text(L"editorGrid") + L" " +
                             text(L"editorFree") + L"   1/4   " + line,
                         editorLayout::statusTextSize)
                      .width,
                  editorLayout::areaWidth - 12);
            break;
        case place::editorBanner:
            check(named, bounds(line, 14).width, 640 - 2 * 30);
            break;
        case place::editorField:
            check(named + L" with -1000000",
                  bounds(line, editorLayout::panelTextSize).width +
                      bounds(L"-1000000", editorLayout::panelTextSize).width + 8,
                  editorLayout::panelWidth - 14);
            break;
        case place::editorHint:
            check(named, bounds(line, editorLayout::stripTextSize - 1).width,
                  editorLayout::panelWidth - 12);
            break;
        case place::editorButton:
            check(named, bounds(line, 22).width, 140 - 8);
            break;
        case place::editorProblems:
            check(named + L" 999", bounds(line + L" 999", editorLayout::problemTextSize).width,
                  editorLayout::problemsWidth - 12);
            break;
        case place::editorMessage:
            // Wrapped to the box's width; its lines must stand in the box's height.
            check(named + L" (height)",
                  textHeight(wrappedText(line, dialogWidth, editorLayout::messageTextSize)),
                  questionHeight);
            break;
        }
    }
    check(L"yes and no side by side", bounds(text(L"yes")).width + bounds(text(L"no")).width,
          answersWidth - 1);

    for (const std::wstring& info :
         {text(L"packEmpty"), text(L"hallNumber") + L" 26: " + text(L"hallLocked"),
          text(L"hallNumber") + L" 26: " + text(L"hallBest") + L" 10:00.0, 999 " +
              text(L"hallAttempts") + L", " + text(L"hallPar") + L" 10:00.0",
          text(L"hallNumber") + L" 26: " + text(L"hallBest") + L" 10:00.0, 1 " +
              text(L"hallAttemptsOne")})
        check(L"the line under the tiles \"" + info + L"\"",
              bounds(info, levelLayout::infoTextSize).width, 640 - 2 * 10);

    // A profile's progress under its name, with each chapter, in the row's room.
    std::vector<std::wstring> progress = {text(L"profileDone")};
    for (const std::wstring& key : chapterKeys())
        progress.push_back(text(L"hallNumber") + L" 99 " + text(L"profileOf") + L" 99 \u2013 " +
                           text(key));
    for (const std::wstring& line : progress)
        check(L"the progress line \"" + line + L"\"", bounds(line, rowProgressSize).width,
              profileLabelRoom());

    // Each row's label and its widest value side by side.
    const std::vector<std::wstring> rowValues[optionsLayout::rowCount] = {
        {L"100"},
        {L"100"},
        {text(L"optOn"), text(L"optOff")},
        {L"3x"},
        {text(L"optPressKey"), text(L"keySpace"), L"Backspace"},
        {text(L"optPressKey"), text(L"keySpace"), L"Backspace"},
        {text(L"optPressKey"), text(L"keySpace"), L"Backspace"},
        {text(L"optPressKey"), text(L"keySpace"), L"Backspace"},
        {text(L"optPressKey"), text(L"keySpace"), L"Backspace"},
        {L"Français", L"English", L"Deutsch"},
        {L""}};
    for (std::size_t row = 0; row < optionsLayout::rowCount; ++row) {
        const std::wstring& label = text(optionsRowKeys[row]);
        for (const std::wstring& value : rowValues[row])
            check(std::wstring(optionsRowKeys[row]) + L" \"" + label + L"\" with " + value,
                  bounds(label, optionsLayout::rowTextSize).width +
                      bounds(value, optionsLayout::rowTextSize).width + optionsLayout::labelGap,
                  optionsLayout::bandWidth - 2 * optionsLayout::labelInset);
    }

    const std::wstring question = text(L"confirmDelete1") + L"\n" + text(L"confirmDelete2") +
                                  L"\n" + text(L"confirmDelete3") + name;
    check(L"height of the delete question", bounds(question).height, questionHeight);
    const int introLines[] = {4, 4, 4, 5, 4};
    for (int page = 1; page <= 5; ++page) {
        std::wstring joined;
        for (int line = 1; line <= introLines[page - 1]; ++line)
            joined += (line > 1 ? L"\n" : L"") + text(L"intro" + std::to_wstring(page * 10 + line));
        const sf::FloatRect box = bounds(joined);
        check(L"height of introduction page " + std::to_wstring(page), box.top + box.height,
              introPageHeight);
    }
    EXPECT_TRUE(overflows.str().empty())
        << path << " has lines that do not fit:" << overflows.str();
}

// A label centred in its band keeps its letters and their shadow off the band's edges: the
// descenders of "Halle neu beginnen" used to run into the pause menu's outline.
TEST_P(LanguageFile, MenuLabelsSitInsideTheirBands) {
    constexpr float shadow = 2; // the menus draw each label over its shadow, this much lower
    struct band {
        std::vector<std::wstring> keys;
        unsigned size;
        float height;
    } bands[] = {{{}, textSize, pauseLayout::bandHeight},
                 {{}, optionsLayout::rowTextSize, optionsLayout::bandHeight}};
    for (pauseChoice item :
         {pauseChoice::resume, pauseChoice::restart, pauseChoice::showMe, pauseChoice::levels,
          pauseChoice::options, pauseChoice::title, pauseChoice::quit})
        bands[0].keys.push_back(pauseLabelKey(item));
    bands[1].keys.assign(std::begin(optionsRowKeys), std::end(optionsRowKeys));
    constexpr float top = 100;
    for (const band& b : bands)
        for (const std::wstring& key : b.keys) {
            sf::Text label(displayString(text(key)), gameFont(), b.size);
            label.setPosition(0, centredTextTop(label, top, b.height));
            const sf::FloatRect ink = label.getGlobalBounds();
            EXPECT_GE(ink.top, top) << utf8(key);
            EXPECT_LE(ink.top + ink.height + shadow, top + b.height) << utf8(key);
        }
}

// French sets a no-break space before : ! ? and » and after «, so a line never starts with the
// mark alone; an ordinary space there is a typo the font-fit test cannot see.
TEST(FrenchTexts, SetNoBreakSpacesAroundHighPunctuation) {
    translationTable texts;
    readLanguageFile(std::string(LUMENHALL_GAME_DIR) + "/" + languageFile(0), texts);
    ASSERT_FALSE(texts.empty());
    auto noBreak = [](wchar_t c) { return c == L'\u00a0' || c == L'\u202f'; };
    std::ostringstream faults;
    for (const auto& [key, line] : texts)
        for (std::size_t i = 0; i < line.size(); ++i) {
            const wchar_t c = line[i];
            const bool before = c == L':' || c == L'!' || c == L'?' || c == L'\u00bb';
            if ((before && (i == 0 || !noBreak(line[i - 1]))) ||
                (c == L'\u00ab' && (i + 1 == line.size() || !noBreak(line[i + 1]))))
                faults << "\n  " << utf8(key) << " \"" << utf8(line) << '"';
        }
    EXPECT_TRUE(faults.str().empty()) << "missing no-break spaces:" << faults.str();
}

INSTANTIATE_TEST_SUITE_P(French, LanguageFile, ::testing::Values(0));
INSTANTIATE_TEST_SUITE_P(English, LanguageFile, ::testing::Values(1));
INSTANTIATE_TEST_SUITE_P(German, LanguageFile, ::testing::Values(2));

} // namespace
