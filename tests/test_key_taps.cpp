#include "shell/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using K = sf::Keyboard;

// Each frame's events, then whether the game reads the key as tapped: "+" is a press and "-" a
// release of Space; frames are separated by "|".
TEST(KeyTaps, AKeyUpAndDownBetweenTwoFramesIsHeldForOne) {
    struct row {
        const char* name;
        const char* frames;
        std::vector<bool> heldAfter; // per frame
    } rows[] = {
        {"tapped within a frame", "+-||", {true, false, false}},
        {"held over two frames is no tap", "+|-|", {false, false, false}},
        {"released without a press", "-|", {false, false}},
        {"tapped twice in a frame", "+-+-|", {true, false}},
        {"tapped in two frames running", "+-|+-|", {true, true, false}},
        // A key held down repeats its press; let go in the frame of a repeat, it is no tap.
        {"held with repeats", "+|+|+-|", {false, false, false, false}},
    };
    for (const row& r : rows) {
        input::keyTaps taps;
        std::vector<bool> seen;
        for (const char* c = r.frames; *c; ++c) {
            if (*c == '+')
                taps.pressed(K::Space);
            else if (*c == '-')
                taps.released(K::Space);
            else {
                seen.push_back(taps.isHeld(K::Space));
                taps.nextFrame();
            }
        }
        seen.push_back(taps.isHeld(K::Space));
        EXPECT_EQ(seen, r.heldAfter) << r.name;
        EXPECT_FALSE(taps.isHeld(K::Up)) << r.name;
    }
}

TEST(KeyTaps, LosingTheFocusForgetsTaps) {
    input::keyTaps taps;
    taps.pressed(K::Escape);
    taps.released(K::Escape);
    taps.forget();
    EXPECT_FALSE(taps.isHeld(K::Escape));
    taps.pressed(K::Escape);
    taps.forget();
    EXPECT_FALSE(taps.isHeld(K::Escape));
    taps.released(K::Escape); // pressed before the focus went: not a tap
    EXPECT_FALSE(taps.isHeld(K::Escape));
    // Down when the focus went, the key's next press is a fresh one.
    taps.pressed(K::Up);
    taps.nextFrame();
    taps.forget();
    taps.pressed(K::Up);
    taps.released(K::Up);
    EXPECT_TRUE(taps.isHeld(K::Up));
}

} // namespace
