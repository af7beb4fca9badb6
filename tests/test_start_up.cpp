#include "app/game.h"
#include "shell/folders.h"
#include "shell/ressources.h"
#include "test_support.h"
#include "text/translation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <locale>

namespace {

namespace fs = std::filesystem;

// The whole program in a copy of the game folder, with a level of its own whose exit lies a few
// steps to the hero's right.
class StartUp : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path game(LUMENHALL_GAME_DIR);
        for (const char* folder : {"img", "snd", "lang"})
            fs::copy(game / folder, dir.path() / folder, fs::copy_options::recursive);
        dir.write("lvl/LevelList", "Near\n");
        dir.write("lvl/Near", "v 0 0 640 480\n"
                              "b 0 448 640 32\n"
                              "b 0 0 32 448\n"
                              "b 608 0 32 448\n"
                              "e 224 384 64 64\n"
                              "h 64 418\n");
        dir.write("sav/language", "language\n1\n");
        savedTexts = textMap;
        textMap.clear();
        savedLocale = std::locale();
    }
    void TearDown() override {
        textMap = savedTexts;
        std::locale::global(savedLocale);
        // The game chose the scratch folder as its own; later tests run in the game folder and
        // draw with its pictures again.
        gameFolders gameFolder;
        gameFolder.data = LUMENHALL_GAME_DIR;
        gameFolder.saves = "sav";
        useFolders(gameFolder);
        initRessource();
    }

    // The title: pressed in every frame until it has faded in, then left to fade out.
    void passTitle() {
        script.idle(); // pending at the start: discarded
        for (int frame = 0; frame < 53; ++frame)
            script.hold({}, 1, {input::keyPressed(sf::Keyboard::Space)});
        script.idle(27);
    }
    // Ends the script: should the game want more frames than scripted, these close the window,
    // which ends every screen, so that a fault fails the test instead of hanging it.
    void thenLeave() {
        for (int frame = 0; frame < spareFrames; ++frame)
            script.hold({}, 1, {input::closed()});
    }
    // On the halls: Enter plays on where the profile stands.
    void playOn() { script.hold({}, 1, {input::keyPressed(sf::Keyboard::Return)}); }
    // In a level: the pause menu, and its last item, one up from the first: quit the game.
    void quitFromThePause() {
        script.hold({sf::Keyboard::Escape});
        script.hold({}, 1, {input::keyPressed(sf::Keyboard::Up)});
        script.hold({}, 1, {input::keyPressed(sf::Keyboard::Return)});
    }
    static constexpr int spareFrames = 2000;

    void click(int x, int y) {
        script.hold({}, 1, {input::mouseMoved(x, y), input::mouseButtonPressed(x, y)});
    }

    scratchDir dir;
    scriptedInput script;

  private:
    translationTable savedTexts;
    std::locale savedLocale;
};

TEST_F(StartUp, NewPlayerReadsTheIntroductionPlaysAndComesBackToTheTitle) {
    passTitle();
    click(300, 440); // new game
    std::vector<sf::Event> name;
    for (char c : std::string("Eve\r"))
        name.push_back(input::textEntered(static_cast<sf::Uint32>(c)));
    script.hold({}, 1, name);
    click(200, 50); // the new profile, at level 0
    playOn();
    // The introduction takes a press every 90 frames and ends about 50 frames after the fifth.
    // Escape is held meanwhile: had the introduction been skipped, the level would have paused.
    for (int frame = 0; frame < 450; ++frame)
        script.hold(frame > 300 && frame < 380
                        ? std::initializer_list<sf::Keyboard::Key>{sf::Keyboard::Escape}
                        : std::initializer_list<sf::Keyboard::Key>{},
                    1, {input::mouseButtonPressed(5, 5)});
    script.hold({sf::Keyboard::Right}, 150);
    // Past the last level of the list: the halls again (the completion card goes by on its
    // own), Escape back to the profiles, where Escape quits.
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::Escape)});
    script.hold({sf::Keyboard::Escape});
    thenLeave();

    EXPECT_EQ(runGame(), 0);
    EXPECT_EQ(dir.read("sav/gameSav"), "Eve\n1\n");
    EXPECT_EQ(dir.read("sav/language"), "language\n1\n");
    EXPECT_EQ(script.source.remaining(), static_cast<std::size_t>(spareFrames));
    translationTable english;
    readLanguageFile("lang/lang_en", english);
    EXPECT_EQ(tr(L"newGame"), english[L"newGame"]); // the stored language was loaded
}

TEST_F(StartUp, AProfileThatHasPlayedContinuesWithoutTheIntroduction) {
    dir.write("lvl/LevelList", "Near\nNear\n");
    dir.write("sav/gameSav", "Ann\n1\n");
    passTitle();
    click(200, 50);
    playOn();
    // The second level at once, quit from its pause menu: an introduction would have swallowed
    // those frames and left the rest to the spare frames.
    quitFromThePause();
    thenLeave();
    EXPECT_EQ(runGame(), 0);
    EXPECT_EQ(dir.read("sav/gameSav"), "Ann\n1\n");
    EXPECT_EQ(script.source.remaining(), static_cast<std::size_t>(spareFrames));
}

// A level that cannot be opened is said once, and the player is back on the profile screen, the
// message on it, instead of in an empty level.
TEST_F(StartUp, ALevelThatCannotBeOpenedLeadsBackToTheProfiles) {
    dir.write("lvl/LevelList", "Near\nGone\n");
    dir.write("sav/gameSav", "Ann\n1\n");
    passTitle();
    click(200, 50);
    playOn();
    script.idle(3); // the profile screen again: no level would have waited for Escape held
    script.hold({sf::Keyboard::Escape});
    thenLeave();
    testing::internal::CaptureStderr();
    EXPECT_EQ(runGame(), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string message = "lvl/Gone: no such file: the level cannot be opened.\n";
    EXPECT_EQ(said.find(message), said.rfind(message)) << said;
    EXPECT_NE(said.find(message), std::string::npos) << said;
    EXPECT_EQ(dir.read("sav/gameSav"), "Ann\n1\n");
    EXPECT_EQ(script.source.remaining(), static_cast<std::size_t>(spareFrames));
}

// The close button quits from the title and from the introduction, after the saves are written.
TEST_F(StartUp, TheCloseButtonQuitsFromTheTitle) {
    script.idle(4);
    script.hold({}, 1, {input::closed()});
    thenLeave();
    EXPECT_EQ(runGame(), 0);
    EXPECT_EQ(script.source.remaining(), static_cast<std::size_t>(spareFrames));
}

TEST_F(StartUp, TheCloseButtonQuitsFromTheIntroduction) {
    passTitle();
    click(300, 440); // new game
    script.hold({}, 1, {input::textEntered('E'), input::textEntered('\r')});
    click(200, 50);
    playOn();
    script.idle(20);
    script.hold({}, 1, {input::closed()});
    thenLeave();
    EXPECT_EQ(runGame(), 0);
    EXPECT_EQ(dir.read("sav/gameSav"), "E\n0\n");
    EXPECT_EQ(script.source.remaining(), static_cast<std::size_t>(spareFrames));
}

} // namespace
