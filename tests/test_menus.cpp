#include "save/sauvegarde.h"
#include "shell/font.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "test_support.h"
#include "text/translation.h"
#include "ui/accueil.h"
#include "ui/dialogs.h"
#include "ui/intro.h"
#include "ui/mainScreen.h"
#include "ui/uiText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

sf::Event rightClick(int x, int y) {
    sf::Event e = input::mouseButtonPressed(x, y);
    e.mouseButton.button = sf::Mouse::Right;
    return e;
}

sf::Event space() {
    return input::keyPressed(sf::Keyboard::Space);
}

// Every screen draws on the game's window.
class Menus : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!registry().screen.isOpen())
            createWindow(sf::Style::Close);
        savedTexts = textMap;
    }
    void TearDown() override { textMap = savedTexts; }

    scriptedInput script;

  private:
    translationTable savedTexts;
};

// ---- Title

TEST(TitleFade, FadesInIgnoringPressesThenFadesOutOnAPress) {
    titleFade fade;
    std::vector<int> shown;
    while (fade.current == titleFade::phase::fadingIn) {
        shown.push_back(fade.brightness);
        fade.step(true); // pressed in every frame of the fade-in, the full-brightness one too
    }
    ASSERT_EQ(shown.size(), 52u);
    EXPECT_EQ(shown[1], 5);
    EXPECT_EQ(shown.back(), 255);
    EXPECT_EQ(fade.current, titleFade::phase::waiting);
    for (int frame = 0; frame < 100; ++frame)
        fade.step(false);
    EXPECT_EQ(fade.current, titleFade::phase::waiting);

    fade.step(true);
    shown.clear();
    while (fade.current != titleFade::phase::done) {
        shown.push_back(fade.brightness);
        fade.step(true);
    }
    // 255, 245, ..., 5 are shown; the frame drawn below black ends the title unseen.
    ASSERT_EQ(shown.size(), 27u);
    EXPECT_EQ(shown[0], 255);
    EXPECT_EQ(shown[1], 245);
    EXPECT_EQ(shown[25], 5);
    EXPECT_EQ(shown[26], -5);
}

TEST_F(Menus, TitleEndsOnlyOnAPressAfterTheFadeIn) {
    script.idle();                 // pending at the start: discarded
    script.hold({}, 1, {space()}); // fade-in, presses forgotten
    for (int frame = 2; frame <= 52; ++frame)
        script.hold({}, 1, {input::mouseButtonPressed(5, 5)});
    script.hold({sf::Keyboard::Space}, 10); // held without a press event: no press
    script.hold({}, 1, {rightClick(1, 1)}); // any mouse button
    script.idle(27);                        // the fade-out
    script.idle(3);
    accueil(registry().screen);
    EXPECT_EQ(script.source.remaining(), 3u);
}

// ---- Introduction

TEST(IntroScroll, OnePagePerAcceptedPressAndTheEndAfterTheFifth) {
    introScroll scroll;
    std::vector<int> accepted;
    bool finished = false;
    int frame = 0;
    while (!finished && frame < 2000) {
        ++frame;
        const int before = scroll.pages;
        finished = scroll.step(true);
        if (scroll.pages > before)
            accepted.push_back(frame);
    }
    // The first press counts from the tenth frame, later ones once every 90 frames.
    EXPECT_EQ(accepted, (std::vector<int>{10, 100, 190, 280, 370}));
    ASSERT_TRUE(finished);
    EXPECT_GT(scroll.position, 3136.f);
    EXPECT_LT(scroll.position, 3200.f);
    EXPECT_LT(frame, 460); // about seven seconds at 60 frames a second

    introScroll idle;
    for (int i = 0; i < 1000; ++i)
        ASSERT_FALSE(idle.step(false));
    EXPECT_EQ(idle.position, 0.f);
}

TEST(IntroScroll, SpringCarriesOnePageWithAnOvershoot) {
    introScroll scroll;
    scroll.cooldown = 0;
    scroll.step(true);
    float highest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        scroll.step(false);
        highest = std::max(highest, scroll.position);
    }
    EXPECT_GT(highest, 645.f);
    EXPECT_LT(highest, 680.f);
    EXPECT_NEAR(scroll.position, 640.f, 1.f);
}

TEST(IntroBackground, BlendsFromPageToPageAndIntoBlack) {
    struct Case {
        float position;
        sf::Color colour;
    } cases[] =
        {
            {0, {100, 100, 100}},   {320, {50, 100, 150}}, {640, {0, 100, 200}},
            {960, {100, 50, 100}},  {2880, {0, 50, 50}},   {3199.5f, {0, 0, 0}},
            {3300, {0, 0, 0}}, // past the last page: black, never a colour beyond the table
            {-30, {100, 100, 100}},
        };
    for (const Case& c : cases) {
        const sf::Color got = introBackground(c.position);
        EXPECT_EQ(got, c.colour) << "p = " << c.position << ": (" << int(got.r) << ", "
                                 << int(got.g) << ", " << int(got.b) << ")";
        EXPECT_EQ(got.a, 255);
    }
}

TEST_F(Menus, IntroductionReturnsOnceTheLastPageHasScrolledAway) {
    textMap[L"intro11"] = L"Once";
    // Key and mouse presses both turn the pages.
    for (int frame = 1; frame <= 600; ++frame)
        script.hold({}, 1, {frame % 2 ? space() : input::mouseButtonPressed(1, 1)});
    intro(registry().screen);
    introScroll expected;
    int frames = 1;
    while (!expected.step(true))
        ++frames;
    EXPECT_EQ(script.source.remaining(), 600u - frames);
}

// ---- Dialogs

TEST(AnswerZones, ClicksAnswerOnlyInsideTheirZones) {
    // Labels 40 pixels wide and 30 high.
    const answerZones zones = answerZonesFor(40, 30, 40);
    EXPECT_EQ(zones.bandTop, 334);
    EXPECT_EQ(zones.yesRight, 188);
    EXPECT_EQ(zones.noLeft, 452);
    struct Case {
        int x, y;
        answer expected;
    } cases[] = {
        {128, 334, answer::yes},  {188, 384, answer::yes},  {127, 350, answer::none},
        {189, 350, answer::none}, {320, 350, answer::none}, {451, 350, answer::none},
        {452, 334, answer::no},   {512, 384, answer::no},   {513, 350, answer::none},
        {150, 333, answer::none}, {150, 385, answer::none}, {480, 200, answer::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerAt(zones, c.x, c.y), c.expected) << c.x << ", " << c.y;
    // Truncated to whole pixels.
    const answerZones fractional = answerZonesFor(40.7f, 30.2f, 40.7f);
    EXPECT_EQ(fractional.bandTop, 333);
    EXPECT_EQ(fractional.yesRight, 188);
    EXPECT_EQ(fractional.noLeft, 451);
}

TEST_F(Menus, QuestionAnswersOnlyToAClickOnAnAnswer) {
    for (const bool yes : {true, false}) {
        scriptedInput frames;
        frames.idle(); // pending when it opens: discarded
        frames.hold({sf::Keyboard::Y}, 1,
                    {input::keyPressed(sf::Keyboard::Return), input::textEntered('y')});
        frames.hold({}, 1, {input::mouseMoved(320, 380), input::mouseButtonPressed(320, 380)});
        frames.hold({}, 1, {input::mouseMoved(140, 200), input::mouseButtonPressed(140, 200)});
        frames.hold({}, 1, {rightClick(140, 380), input::mouseMoved(500, 380)});
        // A click without a move answers where the pointer last moved to.
        frames.hold({}, 1, {input::mouseMoved(yes ? 140 : 500, 380)});
        frames.hold({}, 1, {input::mouseButtonPressed(1, 1)});
        frames.idle(2);
        EXPECT_EQ(question(registry().screen, L"Sure?", L"Yes", L"No"), yes);
        EXPECT_EQ(frames.source.remaining(), 2u) << (yes ? "yes" : "no");
    }
}

TEST_F(Menus, PopupClosesOnAKeyOrALeftClick) {
    for (const sf::Event& closing : {space(), input::mouseButtonPressed(600, 10)}) {
        scriptedInput frames;
        frames.idle();
        frames.hold({}, 1, {rightClick(320, 240), input::mouseMoved(10, 10)});
        frames.hold({sf::Keyboard::Return}, 1);
        frames.hold({}, 1, {closing, space()});
        EXPECT_TRUE(popup(registry().screen, L"Taken"));
        EXPECT_EQ(frames.source.remaining(), 0u);
        // The rest of the closing frame's events stay for the caller.
        sf::Event rest;
        EXPECT_TRUE(input::pollEvent(rest));
    }
}

// The window's close button ends every screen at once and says so to the caller; Escape skips the
// title and the introduction.
TEST_F(Menus, TheCloseButtonEndsEveryScreenAndEscapeSkipsTheStory) {
    const std::vector<sf::Event> pressEscape = {input::keyPressed(sf::Keyboard::Escape)};
    {
        scriptedInput frames;
        frames.idle(3);
        frames.hold({}, 1, {input::closed()});
        frames.idle(2);
        EXPECT_FALSE(accueil(registry().screen));
        EXPECT_EQ(frames.source.remaining(), 2u);
    }
    {
        scriptedInput frames;
        frames.idle(3); // still fading in
        frames.hold({sf::Keyboard::Escape}, 1, pressEscape);
        frames.idle(2);
        EXPECT_TRUE(accueil(registry().screen));
        EXPECT_EQ(frames.source.remaining(), 2u);
    }
    for (const bool close : {true, false}) {
        scriptedInput frames;
        frames.hold({}, 30, {space()});
        frames.hold({}, 1, close ? std::vector<sf::Event>{input::closed()} : pressEscape);
        frames.idle(2);
        EXPECT_EQ(intro(registry().screen), !close);
        EXPECT_EQ(frames.source.remaining(), 2u);
    }
    {
        scriptedInput frames;
        frames.idle(2);
        frames.hold({}, 1, {input::closed()});
        frames.idle(2);
        EXPECT_EQ(question(registry().screen, L"Sure?", L"Yes", L"No"), std::nullopt);
        EXPECT_EQ(frames.source.remaining(), 2u);
    }
    {
        scriptedInput frames;
        frames.idle();
        frames.hold({}, 1, {input::closed(), space()});
        EXPECT_FALSE(popup(registry().screen, L"Taken"));
    }
    {
        scriptedInput frames;
        frames.hold({}, 1, {input::textEntered('a'), input::closed(), input::textEntered('\r')});
        EXPECT_EQ(getName(registry().screen), std::nullopt);
    }
}

std::vector<sf::Event> typed(const std::u32string& codes) {
    std::vector<sf::Event> events;
    for (char32_t code : codes)
        events.push_back(input::textEntered(code));
    return events;
}

TEST_F(Menus, NameEntry) {
    struct Case {
        const char* what;
        std::u32string first, second; // the codes of two frames
        std::string name;
        std::size_t framesLeft;
    } cases[] = {
        {"letters, digits and a space", U"Ab 1\r", U"", "Ab 1", 1},
        {"backspace on an empty name", U"\b\bx\r", U"", "x", 1},
        {"backspace removes the last letter", U"abc\b\b", U"d\r", "ad", 0},
        {"codes above 127 are dropped", U"\u00e9e\u20ac\U0001F600\r", U"", "e", 1},
        {"control codes are letters", U"a\tb\x1b\r", U"", "a\tb\x1b", 1},
        {"enter first", U"\r", U"x", "", 1},
        {"letters after enter in the same frame", U"a\rb", U"c", "ab", 1},
        {"a line feed ends the entry", U"a\nb", U"c\r", "ab", 1},
        {"nothing typed in the first frame", U"", U"z\r", "z", 0},
    };
    for (const Case& c : cases) {
        scriptedInput frames;
        frames.hold({}, 1, typed(c.first));
        frames.hold({}, 1, typed(c.second));
        EXPECT_EQ(getName(registry().screen), c.name) << c.what;
        EXPECT_EQ(frames.source.remaining(), c.framesLeft) << c.what;
    }
}

TEST_F(Menus, NameEntryStopsAtTheFramesWidth) {
    const std::u32string many(60, U'W');
    auto width = [](const std::string& text) {
        return textWidth(uiText(std::wstring(text.begin(), text.end())));
    };
    textMap[L"enterYourName"] = L"Name";
    scriptedInput frames;
    frames.hold({}, 1, typed(many + U"\r"));
    const std::string full = getName(registry().screen).value_or("");
    ASSERT_LT(full.size(), many.size());
    ASSERT_FALSE(full.empty());
    // The last letter went in while the label was still narrower than the limit.
    EXPECT_LT(width(full.substr(1)), nameWidthLimit);
    EXPECT_GE(width(full), nameWidthLimit);

    // Letters too narrow to fill the frame stop at the longest name the save shows.
    scriptedInput narrow;
    narrow.hold({}, 1, typed(std::u32string(200, U'\x01') + U"\r"));
    EXPECT_LE(getName(registry().screen).value_or("").size(), nameLimit);

    // A backspace makes room for exactly one more.
    scriptedInput again;
    again.hold({}, 1, typed(many + U"\bWW\r"));
    EXPECT_EQ(getName(registry().screen), full);
}

// ---- Profile screen

TEST(ProfileRows, TheWidestNameFitsItsRow) {
    // The name entry takes letters while its label is narrower than its limit.
    std::string widest;
    while (textWidth(uiText(std::wstring(widest.begin(), widest.end()))) < nameWidthLimit)
        widest += 'W';
    saveRecord longest;
    longest.name = widest;
    longest.level = 99;
    const sf::Text label = profileLabel(longest);
    EXPECT_LE(textWidth(label), profileLabelRoom());

    saveRecord usual;
    usual.name = "Eve";
    usual.level = 12;
    EXPECT_EQ(profileLabel(usual).getCharacterSize(), rowNameSize) << "a usual name keeps its size";
}

// What a row says under the name: the hall (counted from one) of how many, and its chapter.
TEST(ProfileRows, ProgressSaysTheHallOfHowManyAndItsChapter) {
    textMap[L"hallNumber"] = L"Hall";
    textMap[L"profileOf"] = L"of";
    textMap[L"profileDone"] = L"Every hall is done";
    textMap[L"chapterStones"] = L"Stones";
    textMap[L"chapterLight"] = L"Light";
    textMap.erase(L"chapterUnnamed");
    const std::vector<packChapter> chapters = {{L"chapterStones", 0, 12},
                                               {L"chapterLight", 12, 21}};
    struct Case {
        int level;
        bool lost;
        std::size_t count;
        std::vector<packChapter> chapters;
        const wchar_t* says;
    } cases[] = {
        {0, false, 33, chapters, L"Hall 1 of 33 \u2013 Stones"},
        {11, false, 33, chapters, L"Hall 12 of 33 \u2013 Stones"},
        {12, false, 33, chapters, L"Hall 13 of 33 \u2013 Light"},
        {32, false, 33, chapters, L"Hall 33 of 33 \u2013 Light"},
        {33, false, 33, chapters, L"Every hall is done"},
        {40, false, 33, chapters, L"Every hall is done"},
        {-4, false, 33, chapters, L"Hall 1 of 33 \u2013 Stones"}, // starts again from the first
        {20, true, 33, chapters, L"Hall 1 of 33 \u2013 Stones"},
        {5, false, 33, {}, L"Hall 6 of 33"},
        {5, false, 33, {{L"", 0, 6}, {L"chapterLight", 6, 27}}, L"Hall 6 of 33"}, // before it
        {6, false, 33, {{L"", 0, 6}, {L"chapterLight", 6, 27}}, L"Hall 7 of 33 \u2013 Light"},
        {5, false, 33, {{L"chapterUnnamed", 0, 33}}, L"Hall 6 of 33"},
        {5, false, INT_MAX, chapters, L"Hall 6"}, // no list: no count
        {0, false, 0, chapters, L"Hall 1"},
    };
    for (const Case& c : cases) {
        saveRecord record;
        record.name = "Ann";
        record.level = c.level;
        record.levelLost = c.lost;
        EXPECT_EQ(profileProgress(record, c.count, c.chapters), c.says)
            << c.level << " of " << c.count;
    }
}

TEST(ProfileRows, ClickZones) {
    struct Case {
        int x, y;
        rowClick expected;
    } cases[] = {
        // The row whose top is 30; with the pointer on its middle (y = 50) it sits at offset 5.
        {200, 50, rowClick::choose},
        {36, 50, rowClick::choose},
        {404, 50, rowClick::choose},
        {35, 50, rowClick::none},
        {405, 50, rowClick::none},
        {27, 50, rowClick::none},
        // Near its edge the row has moved right (offset 19): so has its zone.
        {45, 69, rowClick::none},
        {418, 69, rowClick::choose},
        {200, 69, rowClick::choose},
        {200, 30, rowClick::none},
        {200, 70, rowClick::none},
        {200, 31, rowClick::choose},
        // The delete button at the row's left end.
        {10, 40, rowClick::remove},
        {0, 31, rowClick::remove},
        {24, 54, rowClick::remove},
        {10, 55, rowClick::none},
        {25, 40, rowClick::none},
        {-1, 40, rowClick::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowClickAt(c.x, c.y, 30), c.expected) << c.x << ", " << c.y;

    EXPECT_EQ(rowOffset(50, 30), 5);
    EXPECT_EQ(rowOffset(30, 30), 20);
    EXPECT_EQ(rowOffset(0, 30), 40);
    EXPECT_EQ(rowOffset(400, 30), 40);
}

class ProfileScreen : public Menus {
  protected:
    scratchDir dir;
    std::optional<std::string> run(const profileScreenSetting& setting = {}) {
        sauvegarde gameSave("sav/gameSav");
        sauvegarde languageSave("sav/language");
        return mainScreen(registry().screen, gameSave, languageSave, setting);
    }
    void click(int x, int y) {
        script.hold({}, 1, {input::mouseMoved(x, y), input::mouseButtonPressed(x, y)});
    }
    void quit() { script.hold({sf::Keyboard::Escape}); }
};

TEST_F(ProfileScreen, AClickOnARowChoosesItsProfile) {
    dir.write("sav/gameSav", "Ann\n3\nBob\n0\n");
    script.idle(3);
    click(200, 90);
    EXPECT_EQ(run(), std::optional<std::string>("Bob"));
    EXPECT_EQ(dir.read("sav/gameSav"), "Ann\n3\nBob\n0\n");
}

// Escape leaves the options and the editor's menu; still down as the profile screen comes back,
// it must not quit the game as well. Pressed again after it was let go, it does.
TEST_F(ProfileScreen, TheEscapeThatClosedAScreenBehindDoesNotQuit) {
    dir.write("sav/gameSav", "Ann\n3\nBob\n0\n");
    const int buttonY[] = {350, 394}; // options, editor
    for (const int y : buttonY) {
        int opened = 0;
        profileScreenSetting setting;
        setting.openOptions = setting.openEditor = [&opened] {
            ++opened;
            return true;
        };
        click(560, y);
        script.hold({sf::Keyboard::Escape}, 3);
        script.idle();
        click(200, 90);
        EXPECT_EQ(run(setting), std::optional<std::string>("Bob")) << "button at y = " << y;
        click(560, y);
        script.hold({sf::Keyboard::Escape}, 3);
        script.idle();
        quit();
        EXPECT_EQ(run(setting), std::nullopt) << "button at y = " << y;
        EXPECT_EQ(opened, 2);
        EXPECT_EQ(script.source.remaining(), 0u);
    }
}

TEST_F(ProfileScreen, DeleteAsksFirst) {
    const std::string saved = "Ann\n3\nBob\n0\nAnn\n5\n";
    struct Case {
        int answerX;
        std::string after;
    } cases[] = {{500, saved}, {140, "Bob\n0\nAnn\n5\n"}};
    for (const Case& c : cases) {
        dir.write("sav/gameSav", saved);
        click(10, 40);
        script.idle(); // pending as the question opens: discarded
        click(c.answerX, 380);
        quit();
        EXPECT_EQ(run(), std::nullopt);
        EXPECT_EQ(dir.read("sav/gameSav"), c.after) << "answered at x = " << c.answerX;
        EXPECT_EQ(script.source.remaining(), 0u);
    }
}

TEST_F(ProfileScreen, NewProfileAndATakenName) {
    dir.write("sav/gameSav", "Ann\n3\n");
    click(300, 440);
    script.hold({}, 1, typed(U"Zoe\r"));
    quit();
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(dir.read("sav/gameSav"), "Ann\n3\nZoe\n0\n");

    // A taken name is refused with a message, which a key closes.
    click(300, 440);
    script.hold({}, 1, typed(U"Ann\r"));
    quit(); // pending as the message opens: discarded
    script.hold({}, 1, {space()});
    quit();
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(dir.read("sav/gameSav"), "Ann\n3\nZoe\n0\n");
    EXPECT_EQ(script.source.remaining(), 0u);

    // An empty name makes no profile: Enter alone leaves the entry.
    click(300, 440);
    script.hold({}, 1, typed(U"\r"));
    script.idle();
    click(200, 130); // where a third row would be
    quit();
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(dir.read("sav/gameSav"), "Ann\n3\nZoe\n0\n");
    EXPECT_EQ(script.source.remaining(), 0u);
}

TEST_F(ProfileScreen, FlagsStoreAndLoadTheLanguage) {
    dir.write("lang/lang_en", "newGame\nNew game\n");
    dir.write("lang/lang_de", "newGame\nNeues Spiel\n");
    struct Case {
        const char* stored; // nullptr: no language save at all
        int y;              // on the English or the German flag
        const char* after;
        const wchar_t* label;
    } cases[] = {
        {"language\n0\n", 150, "language\n1\n", L"New game"},
        {nullptr, 150, "language\n1\n", L"New game"},
        {"", 250, "language\n2\n", L"Neues Spiel"},
        // French: no file here, so the English text stands in.
        {"language\n1\n", 50, "language\n0\n", L"New game"},
    };
    for (const Case& c : cases) {
        textMap.erase(L"newGame");
        std::filesystem::remove("sav/language");
        if (c.stored)
            dir.write("sav/language", c.stored);
        click(600, c.y);
        quit();
        EXPECT_EQ(run(), std::nullopt);
        EXPECT_EQ(dir.read("sav/language"), c.after);
        EXPECT_EQ(tr(L"newGame"), c.label);
    }
}

TEST_F(ProfileScreen, EscapeOrTheCloseButtonQuits) {
    dir.write("sav/gameSav", "Ann\n3\n");
    script.idle(2);
    quit();
    EXPECT_EQ(run(), std::nullopt);
    script.idle(2);
    script.hold({}, 1, {input::closed()});
    EXPECT_EQ(run(), std::nullopt);
    // An Escape press that is not held any more does nothing.
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::Escape)});
    click(200, 50);
    EXPECT_EQ(run(), std::optional<std::string>("Ann"));
    EXPECT_EQ(dir.read("sav/gameSav"), "Ann\n3\n");
}

profileScreenSetting threeLevels() {
    profileScreenSetting setting;
    setting.levelCount = 3;
    return setting;
}

sf::Event wheel(float delta) {
    sf::Event e;
    e.type = sf::Event::MouseWheelScrolled;
    e.mouseWheelScroll.wheel = sf::Mouse::VerticalWheel;
    e.mouseWheelScroll.delta = delta;
    e.mouseWheelScroll.x = 200;
    e.mouseWheelScroll.y = 200;
    return e;
}

// Nine rows fit above the new-game button; the rest of a long list comes into view by the wheel,
// the arrow keys or the scroll bar, and no row ever takes the button's clicks.
TEST_F(ProfileScreen, ALongListScrollsAndLeavesTheButtonFree) {
    std::string file;
    for (int i = 0; i < 15; ++i)
        file += "P" + std::to_string(i) + "\n1\n";
    struct Case {
        const char* how;
        std::vector<sf::Event> events;
        int y; // of the click that chooses
        const char* chosen;
    } cases[] = {
        {"nothing", {}, 370, "P8"},
        {"the wheel", {wheel(-2), wheel(-1.5f), wheel(1)}, 50, "P2"},
        {"the arrow keys",
         {input::keyPressed(sf::Keyboard::Down), input::keyPressed(sf::Keyboard::Down),
          input::keyPressed(sf::Keyboard::Up), input::keyPressed(sf::Keyboard::Down)},
         50,
         "P2"},
        {"past the end", {input::keyPressed(sf::Keyboard::End), wheel(-30)}, 370, "P14"},
        {"the bar", {input::mouseMoved(456, 389), input::mouseButtonPressed(456, 389)}, 370, "P14"},
    };
    for (const Case& c : cases) {
        dir.write("sav/gameSav", file);
        // The button is the button, however many rows there are.
        click(300, 440);
        script.hold({}, 1, typed(U"\r"));
        script.hold({}, 1, c.events);
        click(200, c.y);
        EXPECT_EQ(run(threeLevels()), std::optional<std::string>(c.chosen)) << c.how;
        EXPECT_EQ(dir.read("sav/gameSav"), file) << c.how;
        EXPECT_EQ(script.source.remaining(), 0u) << c.how;
    }
}

TEST(ProfileList, ScrollBarFollowsTheList) {
    listScroll list;
    list.count = 5;
    EXPECT_FALSE(list.hasBar());
    list.by(3);
    EXPECT_EQ(list.first, 0);
    list.count = 30;
    EXPECT_TRUE(list.hasBar());
    EXPECT_EQ(list.rowsShown(), 9);
    list.by(100);
    EXPECT_EQ(list.first, 21);
    EXPECT_FLOAT_EQ(list.thumbTop() + list.thumbHeight(), 30 + list.trackHeight());
    list.dragTo(0);
    EXPECT_EQ(list.first, 0);
    EXPECT_FLOAT_EQ(list.thumbTop(), 30);
    // Messages above the list leave it fewer rows.
    list.top = 150;
    EXPECT_EQ(list.rowsShown(), 6);
    EXPECT_TRUE(list.onBar(456, 151));
    EXPECT_FALSE(list.onBar(456, 100));
    EXPECT_FALSE(list.onBar(300, 200));
}

// A save that exists but could not be read offers nothing that would write over it.
TEST_F(ProfileScreen, AnUnreadableSaveOffersNothingThatWritesIt) {
    std::filesystem::create_directories("sav/gameSav/x");
    click(300, 440); // new game: not offered
    script.hold({}, 1, typed(U"Zed\r"));
    script.hold({}, 1, {space()});
    quit();
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory("sav/gameSav"));
    EXPECT_EQ(script.source.remaining(), 0u);
}

// A level that is no level of the game shows as the first or the last, and a click says why: a
// finished profile stays on the screen, one whose level is lost starts again.
TEST_F(ProfileScreen, ALevelOutsideTheGameIsExplained) {
    dir.write("sav/gameSav", "Past\n7\nDone\n3\nNeg\n-2\nLost\nxx\nNow\n1\n");
    struct Case {
        int y;
        std::optional<std::string> chosen;
    } cases[] = {{50, std::nullopt}, {90, std::nullopt}, {130, "Neg"}, {170, "Lost"}, {210, "Now"}};
    for (const Case& c : cases) {
        click(200, c.y);
        if (c.y != 210) {
            script.idle(); // pending as the message opens: discarded
            script.hold({}, 1, {space()});
        }
        if (!c.chosen)
            quit();
        EXPECT_EQ(run(threeLevels()), c.chosen) << c.y;
        EXPECT_EQ(script.source.remaining(), 0u) << c.y;
    }

    struct Shown {
        int level;
        bool lost;
        int shown;
        bool playable;
        const wchar_t* says; // part of the explanation
    } table[] = {
        {0, false, 0, true, L""},
        {2, false, 2, true, L""},
        {3, false, 3, false, L"every level"},
        {7, false, 3, false, L"past the game's 3 levels"},
        {-2, false, 0, true, L"holds level -2"},
        {0, true, 0, true, L"could not be read"},
    };
    for (const Shown& t : table) {
        saveRecord record;
        record.name = "Ann";
        record.level = t.level;
        record.levelLost = t.lost;
        EXPECT_EQ(shownLevel(record, 3), t.shown) << t.level;
        bool playable = false;
        const std::wstring why = levelExplanation(record, "sav/gameSav", 3, playable);
        EXPECT_EQ(playable, t.playable) << t.level;
        EXPECT_EQ(why.empty(), *t.says == 0) << t.level;
        EXPECT_NE(why.find(t.says), std::wstring::npos) << t.level;
    }
}

// The close button in a dialog of the profile screen ends the game, writing nothing more.
TEST_F(ProfileScreen, TheCloseButtonInADialogQuits) {
    const std::string saved = "Ann\n3\n";
    const std::vector<std::vector<sf::Event>> dialogs = {
        {input::mouseMoved(10, 40), input::mouseButtonPressed(10, 40)},     // delete
        {input::mouseMoved(300, 440), input::mouseButtonPressed(300, 440)}, // new game
    };
    for (const std::vector<sf::Event>& opening : dialogs) {
        dir.write("sav/gameSav", saved);
        script.hold({}, 1, opening);
        script.idle();
        script.hold({}, 1, {input::textEntered('Z'), input::closed()});
        EXPECT_EQ(run(), std::nullopt);
        EXPECT_EQ(dir.read("sav/gameSav"), saved);
        EXPECT_EQ(script.source.remaining(), 0u);
    }
}

TEST_F(ProfileScreen, NoMoreProfilesThanTheLimit) {
    std::string file;
    for (std::size_t i = 0; i < profileLimit; ++i)
        file += "P" + std::to_string(i) + "\n1\n";
    dir.write("sav/gameSav", file);
    click(300, 440);
    script.idle(); // pending as the message opens: discarded
    script.hold({}, 1, {space()});
    quit();
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(dir.read("sav/gameSav"), file);
    EXPECT_EQ(script.source.remaining(), 0u);
}

} // namespace
