/*
 * Checks how gamepad state becomes game keys: input::padKeys maps one padState to the set of keys
 * it holds, and input::padKeyboard turns successive sets into key press and release events. The
 * pad helper builds a connected state, so each row only sets what it tests. typedKeys reduces
 * events to their type and key for comparison. padKeyboard keeps its held set between calls, so
 * the calls in each test depend on their order.
 */
#include "shell/input.h"

#include <gtest/gtest.h>

namespace {

using keys = std::set<sf::Keyboard::Key>;
using K = sf::Keyboard;

// Defaults to a connected pad at rest from a vendor other than Sony, so buttons 6 and 7 read as
// Back and Start.
input::padState pad(std::uint32_t buttons = 0, float x = 0, float y = 0, float povX = 0,
                    float povY = 0, unsigned vendor = 0x045E) {
    input::padState p;
    p.connected = true;
    p.vendorId = vendor;
    p.buttons = buttons;
    p.x = x;
    p.y = y;
    p.povX = povX;
    p.povY = povY;
    return p;
}

constexpr unsigned sony = 0x054C;
#ifdef _WIN32
constexpr float dpadUp = 100; // SFML reports the d-pad's up as positive on Windows
#else
constexpr float dpadUp = -100; // and as negative on Linux
#endif

TEST(Gamepad, ButtonsAndSticksHoldTheGameKeys) {
    struct row {
        const char* name;
        input::padState state;
        keys held;
    };
    // Button 0 with the stick full left would give Up and Left, so the empty result shows that a
    // disconnected pad reads as nothing.
    input::padState unplugged = pad(1u << 0, -100);
    unplugged.connected = false;
    // The stick rows put the cut-off between 30 and 80: ±30 holds nothing, while -80 holds Left.
    const row rows[] = {
        {"at rest", pad(), {}},
        {"unplugged", unplugged, {}},
        {"stick left", pad(0, -80), {K::Left}},
        {"stick right and up", pad(0, 90, -90), {K::Right, K::Up}},
        {"stick resting a little off centre", pad(0, 30, -30), {}},
        {"stick down", pad(0, 0, 100), {K::Down}},
        {"d-pad left", pad(0, 0, 0, -100), {K::Left}},
        {"d-pad right", pad(0, 0, 0, 100), {K::Right}},
        {"d-pad up", pad(0, 0, 0, 0, dpadUp), {K::Up}},
        {"d-pad down", pad(0, 0, 0, 0, -dpadUp), {K::Down}},
        {"bottom face button jumps", pad(1u << 0), {K::Up}},
        {"right face button switches", pad(1u << 1), {K::Space}},
        {"left face button switches", pad(1u << 2), {K::Space}},
        {"top face button switches", pad(1u << 3), {K::Space}},
        {"shoulders do nothing", pad(1u << 4 | 1u << 5), {}},
        {"Back restarts", pad(1u << 6), {K::R}},
        {"Start quits", pad(1u << 7), {K::Escape}},
        // Sony's pads count their triggers as buttons 6 and 7.
        {"Sony trigger", pad(1u << 6 | 1u << 7, 0, 0, 0, 0, sony), {}},
        {"Sony Select", pad(1u << 8, 0, 0, 0, 0, sony), {K::R}},
        {"Sony Start", pad(1u << 9, 0, 0, 0, 0, sony), {K::Escape}},
        {"run and jump at once", pad(1u << 0, 100), {K::Right, K::Up}},
    };
    for (const row& r : rows)
        EXPECT_EQ(input::padKeys(r.state), r.held) << r.name;
}

// sf::Event has no ==, so only the event type and key code are kept for comparison.
struct typed {
    sf::Event::EventType type;
    sf::Keyboard::Key key;
    bool operator==(const typed& o) const { return type == o.type && key == o.key; }
};
// Reads e.key for every event, so it suits lists of key events only.
std::vector<typed> typedKeys(const std::vector<sf::Event>& events) {
    std::vector<typed> out;
    for (const sf::Event& e : events)
        out.push_back({e.type, e.key.code});
    return out;
}
const auto pressed = sf::Event::KeyPressed;
const auto released = sf::Event::KeyReleased;

TEST(Gamepad, TypesKeysAsTheyChange) {
    input::padKeyboard pads;
    // A pad plugged in with its stick already right counts at once.
    EXPECT_EQ(typedKeys(pads.update({K::Right}, true)), (std::vector<typed>{{pressed, K::Right}}));
    EXPECT_TRUE(pads.isKeyDown(K::Right));
    EXPECT_TRUE(pads.update({K::Right}, true).empty()); // no repeat while held
    // Within one update, presses come before releases: Up is typed ahead of Right's release.
    EXPECT_EQ(typedKeys(pads.update({K::Up}, true)),
              (std::vector<typed>{{pressed, K::Up}, {released, K::Right}}));
    EXPECT_FALSE(pads.isKeyDown(K::Right));
    // Unplugged while jumping: the key comes up.
    EXPECT_EQ(typedKeys(pads.update({}, true)), (std::vector<typed>{{released, K::Up}}));
    EXPECT_FALSE(pads.isKeyDown(K::Up));
}

TEST(Gamepad, NothingHeldAcrossTheFocusGoingAndComing) {
    input::padKeyboard pads;
    pads.update({K::Right}, true);
    // loseFocus clears the held keys, so isKeyDown is false straight away.
    pads.loseFocus();
    EXPECT_FALSE(pads.isKeyDown(K::Right));
    // In the background the pad types nothing.
    EXPECT_TRUE(pads.update({K::Right, K::Space}, false).empty());
    EXPECT_FALSE(pads.isKeyDown(K::Space));
    // Back in front, keys still down from before stay up until pressed again...
    EXPECT_TRUE(pads.update({K::Right, K::Space}, true).empty());
    EXPECT_FALSE(pads.isKeyDown(K::Right));
    // ...releasing one types nothing, and pressing it again counts.
    EXPECT_TRUE(pads.update({K::Space}, true).empty());
    EXPECT_EQ(typedKeys(pads.update({K::Space, K::Right}, true)),
              (std::vector<typed>{{pressed, K::Right}}));
}

} // namespace
