#include "level_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each short sound is started by the event it is named for, in a room that shows that event
// alone. A floor along the bottom of one screen; the hero stands on it at x 300.
TEST(Effects, EachIsPlayedByItsEvent) {
    const std::string room = "v 0 0 640 480\nb 0 448 640 32\n";
    struct Case {
        const char* name;
        std::string level;
        std::initializer_list<sf::Keyboard::Key> keys;
        int frames;
        effect expected;
    } cases[] = {
        {"jump", room + "h 300 418\n", {sf::Keyboard::Up}, 2, effect::jump},
        {"landing after a fall", room + "h 300 200\n", {}, 40, effect::land},
        {"death in an arc",
         room + "h 300 418\nelec 250 430 350 430 1 10 0\n",
         {},
         10,
         effect::death},
        {"the exit", room + "h 300 418\ne 280 400 80 48\n", {}, 2, effect::exit},
        {"a button", room + "h 300 418\nbouton 300 432 4\n", {}, 2, effect::button},
        {"a push", room + "h 300 418\nm 340 416\n", {sf::Keyboard::Right}, 20, effect::push},
        {"a teleporter", room + "h 300 418\nt 290 400 60 60 0 -200\n", {}, 2, effect::teleport},
        {"a cloning machine", room + "h 300 418\nclone 300 418 500 418\n", {}, 2, effect::clone},
        {"glass under a beam",
         room + "h 500 418\nl 100 430 0 100 440 0 0\ng 300 416\n",
         {},
         2,
         effect::melt},
        {"a falling block", room + "h 300 270\nf 300 300\n", {}, 30, effect::blockFall},
    };
    for (const Case& c : cases) {
        levelHarness play;
        play.loadText(c.level);
        std::vector<effect> heard;
        for (int i = 0; i < c.frames; ++i) {
            play.frame(c.keys);
            heard.insert(heard.end(), play.lvl.effectsPlayed.begin(), play.lvl.effectsPlayed.end());
        }
        EXPECT_NE(std::find(heard.begin(), heard.end(), c.expected), heard.end()) << c.name;
    }
}

// Standing, walking and waiting make no sound: the effects mark events, not time.
TEST(Effects, QuietWhileNothingHappens) {
    levelHarness play;
    play.loadText("v 0 0 640 480\nb 0 448 640 32\nh 300 418\n");
    play.frames(5); // settles on the floor
    for (int i = 0; i < 60; ++i) {
        play.frame({i < 30 ? sf::Keyboard::Right : sf::Keyboard::Left});
        EXPECT_TRUE(play.lvl.effectsPlayed.empty()) << "frame " << i;
    }
}

} // namespace
