/*
 * Tests the options module and the screens it drives. parse and format convert settings to and
 * from text lines of a name and a value, and save and load put that text in a file.
 * refusedBinding, keyName and keyNamed validate and name keys, and firstScale and fittingScale
 * pick a window size from the desktop. The key map given to input routes a game key to the
 * player's key. A scripted run of the options screen checks that each change reaches the music,
 * the effects volume, the key map and the file.
 */
#include "level_harness.h"
#include "save/options.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/ressources.h"
#include "test_support.h"
#include "ui/optionsScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using K = sf::Keyboard;

// Starts from default settings and applies only the given change, so each case lists just what
// differs from the defaults.
options::settings with(std::function<void(options::settings&)> change) {
    options::settings s;
    change(s);
    return s;
}

TEST(Options, ReadsGoodLinesAndSkipsDamagedOnes) {
    struct Case {
        const char* name;
        std::string file;
        options::settings expected;
    } cases[] = {
        {"empty", "", {}},
        {"every setting",
         "music 70\neffects 0\nfullscreen 1\nscale 2\nkeyLeft A\nkeyRight D\nkeyJump W\n"
         "keySwitch LShift\nkeyRestart Backspace\n",
         with([](options::settings& s) {
             s.music = 70;
             s.effects = 0;
             s.fullScreen = true;
             s.scale = 2;
             s.keys = {K::A, K::D, K::W, K::LShift, K::Backspace};
         })},
        {"Windows line ends", "music 30\r\nkeyJump W\r\n", with([](options::settings& s) {
             s.music = 30;
             s.keys[2] = K::W;
         })},
        {"a newer game's lines are skipped", "music 40\nvsync 1\ncolourblind yes\n",
         with([](options::settings& s) { s.music = 40; })},
        {"volumes off the steps or the range",
         "music 75\neffects 110\nmusic -10\neffects 1e2\nmusic 0x10\n",
         {}},
        {"numbers too long, none, or with trailing bytes",
         "music 0000000010\neffects\nfullscreen 1 \nscale 2x\n",
         {}},
        {"a scale beyond the largest, zero", "scale 4\nscale 0\n", {}},
        {"unknown and unbindable keys", "keyJump Escape\nkeyLeft F11\nkeyRight Pizza\n", {}},
        {"two actions on one key: the defaults", "keyJump Left\n", {}},
        {"garbage and control bytes", std::string("\0\xff\n", 3) + " music 10\nmusic\t10\n\n", {}},
        {"the last good line counts", "music 10\nmusic 20\nmusic 205\n",
         with([](options::settings& s) { s.music = 20; })},
    };
    // Settings are compared with ==, so a failing case is identified only by its name.
    for (const Case& c : cases)
        EXPECT_TRUE(options::parse(c.file) == c.expected) << c.name;
}

TEST(Options, WrittenAndReadBackThroughTheFile) {
    scratchDir dir;
    const options::settings changed = with([](options::settings& s) {
        s.music = 0;
        s.effects = 60;
        s.fullScreen = true;
        s.scale = 3;
        s.keys = {K::Num1, K::Num2, K::Z, K::Tab, K::Delete};
    });
    std::filesystem::create_directory("sav");
    ASSERT_TRUE(options::save("sav/options", changed));
    EXPECT_TRUE(options::load("sav/options") == changed);
    // The first start's size is not chosen yet: no line for it.
    EXPECT_EQ(options::format({}).find("scale"), std::string::npos);
    EXPECT_TRUE(options::parse(options::format({})) == options::settings());
}

// What lies at the path never crashes the game: defaults, and a folder stays a folder.
TEST(Options, FilesThatAreNoOptionsGiveTheDefaults) {
    scratchDir dir;
    dir.write("sav/folder/inside", "x");
    // A 200 KiB file of one repeated letter must also load as the defaults.
    dir.write("sav/huge", std::string(200 * 1024, 'm'));
    for (const char* path : {"sav/missing", "sav/folder", "sav/huge", "nowhere/options"})
        EXPECT_TRUE(options::load(path) == options::settings()) << path;
    // Saving onto a folder fails and leaves the folder in place, as the next check confirms.
    EXPECT_FALSE(options::save("sav/folder", {}));
    EXPECT_TRUE(std::filesystem::is_directory("sav/folder"));
    EXPECT_FALSE(options::save("nowhere/options", {}));
    // Nothing left behind beside the folder.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator("sav")) {
        (void)e;
        ++entries;
    }
    // Only the folder and the large file remain, so no failed save left a file behind in sav.
    EXPECT_EQ(entries, 2);
}

TEST(Options, BindingRefusesKeysUsedElsewhereOrWithoutAName) {
    const options::settings s;
    using G = options::gameKey;
    // refusedBinding returns nullptr when the key is allowed; otherwise it returns the wide-string
    // name of the refusal message, either a key taken by another action or one that cannot be
    // bound.
    EXPECT_EQ(options::refusedBinding(s, G::jump, K::W), nullptr);
    EXPECT_EQ(options::refusedBinding(s, G::jump, K::Up), nullptr); // its own key again
    EXPECT_STREQ(options::refusedBinding(s, G::jump, K::Left), L"keyTaken");
    EXPECT_STREQ(options::refusedBinding(s, G::restart, K::Space), L"keyTaken");
    EXPECT_STREQ(options::refusedBinding(s, G::jump, K::Escape), L"keyRefused");
    EXPECT_STREQ(options::refusedBinding(s, G::jump, K::F11), L"keyRefused");
    EXPECT_STREQ(options::refusedBinding(s, G::jump, K::Unknown), L"keyRefused");
    // Every key that has a name must map back to itself through keyNamed, so any binding that is
    // written out can be read back.
    for (int k = K::A; k < K::KeyCount; ++k) {
        const auto key = static_cast<K::Key>(k);
        const std::string name = options::keyName(key);
        if (!name.empty()) {
            EXPECT_EQ(options::keyNamed(name), key) << name;
        }
    }
}

TEST(Options, WindowSizeForTheDesktop) {
    struct Case {
        unsigned w, h;
        int first, largest;
    } cases[] = {
        {1920, 1080, 2, 2}, {1366, 768, 1, 1}, {2560, 1440, 2, 3},
        {3840, 2160, 3, 3}, {800, 600, 1, 1},  {640, 400, 1, 1},
    };
    // The largest fitting scale can exceed the first one, e.g. 2560x1440 starts at 2 but allows 3.
    for (const Case& c : cases) {
        EXPECT_EQ(options::firstScale(c.w, c.h), c.first) << c.w << 'x' << c.h;
        EXPECT_EQ(options::fittingScale(c.w, c.h), c.largest) << c.w << 'x' << c.h;
    }
}

// A rebound key drives the hero; the key it replaced does nothing any more.
TEST(KeyBinding, TheBoundKeyDrivesPlay) {
    struct restoreMap {
        // Runs even when an expectation fails, so later tests start with the empty key map.
        ~restoreMap() { input::setKeyMap({}); }
    } restore;
    // Each pair maps a game key to the player's key: jumping moves from Up to W and walking right
    // from Right to D.
    input::setKeyMap({{K::Up, K::W}, {K::Right, K::D}});
    const char* const room = "v 0 0 2000 480\nb 0 448 2000 32\nh 100 418\n";
    levelHarness play;
    play.loadText(room);
    // The old keys no longer count, so the hero has neither moved nor jumped.
    play.frame({K::Up, K::Right});
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].y, 418);
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].x, 100);
    // With the bound keys, one frame raises the hero from 418 to 399 and moves it from 100 to
    // 101.5.
    play.frame({K::W, K::D});
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].y, 399);
    EXPECT_FLOAT_EQ(play.lvl.heroes[0].x, 101.5f);
}

} // namespace

namespace {

// Played by keys: the music down a step, the effects down a step, jump bound to W after Left
// was refused, then Escape. Each change works at once and the file holds them all.
TEST(OptionsScreen, ChangesWorkAtOnceAndAreWritten) {
    ensureWindow();
    // The screen changes process-wide state, the key map and the effects volume, so the destructor
    // puts back the defaults for later tests.
    struct restore {
        ~restore() {
            input::setKeyMap({});
            setEffectsVolume(100);
        }
    } after;
    scratchDir dir;
    dir.write("sav/language", "language\n1\n");
    backgroundMusic music;
    const auto press = [](K::Key k) { return input::keyPressed(k); };
    scriptedInput script;
    // The first Left lowers the music from 100 to 90; the next hold moves to the effects row and
    // lowers it the same way.
    script.hold({}, 1, {press(K::Left)});
    script.hold({}, 1, {press(K::Down), press(K::Left)});
    script.hold({}, 1, {press(K::Down), press(K::Down), press(K::Down), press(K::Down)});
    script.hold({}, 1, {press(K::Down), press(K::Return)});
    // Left is already bound to walking left, so this bind attempt is refused, and Return then
    // starts a second attempt that W completes.
    script.hold({}, 1, {press(K::Left)}); // walking left's key: refused
    script.hold({}, 3);
    script.hold({}, 1, {press(K::Return)});
    script.hold({}, 1, {press(K::W)});
    script.hold({}, 1, {press(K::Escape)});
    options::settings s;
    // The screen returns true when left with Escape and false when the window is closed, as the
    // final check shows.
    EXPECT_TRUE(optionsScreen(registry().screen, s, "sav/options", music, nullptr));
    EXPECT_EQ(s.music, 90);
    EXPECT_EQ(s.effects, 90);
    EXPECT_EQ(s.keys[static_cast<std::size_t>(options::gameKey::jump)], K::W);
    EXPECT_EQ(s.keys[static_cast<std::size_t>(options::gameKey::left)], K::Left);
    // The music volume of 90 reaches the controller as a factor of 90 / 100 = 0.9.
    EXPECT_FLOAT_EQ(music.playerVolume, 0.9f);
    EXPECT_EQ(effectsVolume(), 90);
    EXPECT_EQ(input::playerKey(K::Up), K::W);
    EXPECT_TRUE(options::load("sav/options") == s);

    // The close button leaves at once, and says so.
    scriptedInput closing;
    closing.hold({}, 1, {input::closed()});
    EXPECT_FALSE(optionsScreen(registry().screen, s, "sav/options", music, nullptr));
}

} // namespace
