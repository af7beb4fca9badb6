#include "level_harness.h"
#include "objects/textpopup.h"
#include "shell/display.h"
#include "shell/ressources.h"

#include <SFML/Window/VideoMode.hpp>

#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Scripted input that notes, at the start of each frame, where the box is and what the window
// shows. The box asks for a frame's events right after displaying it.
class watchingSource : public input::scriptedSource {
  public:
    bool pollEvent(sf::Event& event) override {
        const std::size_t before = remaining();
        const bool got = scriptedSource::pollEvent(event);
        if (remaining() < before) {
            offsets.push_back(ydecal);
            if (captureAt == static_cast<int>(offsets.size())) {
                sf::Texture t;
                t.create(registry().screen.getSize().x, registry().screen.getSize().y);
                t.update(registry().screen);
                shot = t.copyToImage();
            }
        }
        return got;
    }
    std::vector<int> offsets; // ydecal when each frame began
    int captureAt = 0;        // the frame (from 1) at whose start the window is copied
    sf::Image shot;
};

struct installed {
    explicit installed(input::source& s) { input::setSource(&s); }
    ~installed() { input::setSource(nullptr); }
};

input::scriptedFrame eventsFrame(std::vector<sf::Event> events,
                                 std::set<sf::Keyboard::Key> held = {}) {
    input::scriptedFrame f;
    f.events = std::move(events);
    f.held = std::move(held);
    return f;
}

// Plays `script` into an open box of `type`, then a press every frame so that a box that ignores
// the right presses still closes. Returns the frames the box read, the one it drains first
// included.
int framesToClose(int type, const std::vector<input::scriptedFrame>& script,
                  watchingSource* watch = nullptr) {
    ensureWindow();
    scriptedInput pacingOff;
    watchingSource local;
    watchingSource& source = watch ? *watch : local;
    for (const input::scriptedFrame& f : script)
        source.push(f);
    for (int i = 0; i < 200; ++i)
        source.push(eventsFrame({input::keyPressed(sf::Keyboard::Space)}));
    const std::size_t queued = source.remaining();
    installed use(source);
    textpopup box(type);
    box.draw(registry().screen);
    return static_cast<int>(queued - source.remaining());
}

TEST(TextBox, PagesTurnOnlyOnPressesFromTheEleventhFrame) {
    const sf::Event space = input::keyPressed(sf::Keyboard::Space);
    const sf::Event other = input::keyPressed(sf::Keyboard::Left);
    const sf::Event escape = input::keyPressed(sf::Keyboard::Escape);
    const sf::Event click = input::mouseButtonPressed(10, 10);
    const sf::Event close = input::closed();
    auto repeat = [](int n, const input::scriptedFrame& f) {
        return std::vector<input::scriptedFrame>(n, f);
    };
    auto join = [](std::vector<input::scriptedFrame> a,
                   const std::vector<input::scriptedFrame>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const input::scriptedFrame drain = eventsFrame({space, click});
    struct Case {
        const char* name;
        int type;
        std::vector<input::scriptedFrame> script; // the frame the box drains first, then its own
        int frames;
    } cases[] = {
        // Two pages, each up for 11 frames, after the frame whose events are drained.
        {"a press every frame", 1, {drain}, 1 + 11 + 11},
        {"clicks turn pages too", 1, join({drain}, repeat(30, eventsFrame({click}))), 23},
        {"Space held without a press", 1,
         join({drain}, repeat(40, eventsFrame({}, {sf::Keyboard::Space}))), 1 + 41 + 11},
        {"other keys are dropped", 1, join({drain}, repeat(20, eventsFrame({other}))), 1 + 21 + 11},
        // The player may always leave: the level ends as on a close request in play.
        {"a close request leaves at once", 1, join({drain}, {eventsFrame({close})}), 2},
        {"Escape leaves at once", 1, join({drain}, {eventsFrame({other, escape})}), 2},
        {"presses in the first ten frames only", 1,
         join(join({drain}, repeat(10, eventsFrame({space}))), repeat(5, eventsFrame({}))),
         1 + 16 + 11},
        // The second press of the frame that turned the page belongs to the new page's first
        // ten frames.
        {"two presses in one frame turn one page", 1,
         join(join({drain}, repeat(10, eventsFrame({}))), {eventsFrame({space, space})}), 23},
        {"nine pages of the tree", 2, {drain}, 1 + 9 * 11},
        {"a type without pages closes on the first press", 9, {drain}, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(framesToClose(c.type, c.script), c.frames) << c.name;
}

TEST(TextBox, SlidesUpAndRestsThenSlidesInAgainForTheNextPage) {
    watchingSource watch;
    framesToClose(1, {eventsFrame({})}, &watch);
    ASSERT_EQ(watch.offsets.size(), 23u);
    EXPECT_EQ(watch.offsets[0], 640); // the drained frame
    EXPECT_EQ(watch.offsets[1], 586); // a tenth of the way up, truncated: its top edge at 682
    EXPECT_EQ(watch.offsets[2], 537);
    // A page is up for 11 frames: far from rest when it turns; the next page starts again.
    EXPECT_EQ(watch.offsets[12], 586);

    // Left long enough, it settles at 100.
    watchingSource slow;
    framesToClose(1, std::vector<input::scriptedFrame>(80, eventsFrame({})), &slow);
    EXPECT_EQ(slow.offsets[79], 100);
    EXPECT_EQ(slow.offsets[70], 100);
}

bool dark(sf::Color c) {
    return c.r < 40 && c.g < 40 && c.b < 40;
}

TEST(TextBox, AtRestIsAWhiteRoundedBoxWithADarkBorderUnderTheView) {
    ensureWindow();
    const sf::Color ground(0, 120, 0);
    struct Case {
        sf::Vector2f centre; // of the view
    } cases[] = {{{320, 240}}, {{1000, 700}}};
    for (const Case& c : cases) {
        sf::View view(c.centre, sf::Vector2f(640, 480));
        registry().screen.setView(view);
        registry().screen.clear(ground);
        textpopup box(3);
        box.pages = {{L"", L"Wg"}}; // an empty line still takes its 40 pixels
        ydecal = 100;
        box.drawAux(registry().screen, 0);
        sf::Texture t;
        t.create(640, 480);
        t.update(registry().screen);
        const sf::Image shot = t.copyToImage();
        registry().screen.setView(registry().screen.getDefaultView());
        // Window pixels: the box spans x 128 to 512, its top edge rests at y 196.
        EXPECT_EQ(shot.getPixel(300, 166), ground) << c.centre.x;
        EXPECT_TRUE(dark(shot.getPixel(300, 176))) << c.centre.x;
        EXPECT_EQ(shot.getPixel(300, 186), sf::Color::White) << c.centre.x;
        EXPECT_EQ(shot.getPixel(98, 300), ground) << c.centre.x;
        EXPECT_TRUE(dark(shot.getPixel(108, 300))) << c.centre.x;
        EXPECT_EQ(shot.getPixel(118, 300), sf::Color::White) << c.centre.x;
        EXPECT_EQ(shot.getPixel(128, 196), sf::Color::White) << "inside the rounded corner";
        EXPECT_EQ(shot.getPixel(106, 174), ground) << "outside the rounded border";
        auto inkIn = [&](int top) {
            int ink = 0;
            for (int y = top; y < top + 40; ++y)
                for (int x = 133; x < 300; ++x)
                    ink += dark(shot.getPixel(x, y));
            return ink;
        };
        EXPECT_EQ(inkIn(201), 0) << "the empty first line";
        EXPECT_GT(inkIn(241), 20) << "the second line, 40 pixels lower";
    }
}

TEST(TextBox, StillPictureIsTheFrameBeingDrawn) {
    ensureWindow();
    initRessource();
    levelHarness play;
    play.drawing = true;
    play.loadText("v 0 0 640 480\nb 0 448 640 32\nb 256 256 160 32\nh 310 226\ntextpopup 0\n");
    watchingSource watch;
    watch.captureAt = 3; // after the box displayed its first frame
    watch.push(eventsFrame({}));
    for (int i = 0; i < 30; ++i)
        watch.push(eventsFrame({input::keyPressed(sf::Keyboard::Space)}));
    installed use(watch);
    // Whatever the last display left behind must not show under the box.
    registry().screen.display();
    registry().screen.clear(sf::Color::Magenta);
    play.step();
    EXPECT_TRUE(play.lvl.textpopups.empty()) << "shown once, then removed";
    ASSERT_EQ(watch.shot.getSize(), sf::Vector2u(640, 480));
    // The floor of this frame along the bottom, the backdrop in the top corner.
    EXPECT_NE(watch.shot.getPixel(5, 5), sf::Color::Magenta);
    EXPECT_NE(watch.shot.getPixel(5, 470), sf::Color::Magenta);
    EXPECT_NE(watch.shot.getPixel(5, 470), watch.shot.getPixel(5, 5));
}

sf::Image windowImage() {
    sf::Texture t;
    t.create(registry().screen.getSize().x, registry().screen.getSize().y);
    t.update(registry().screen);
    return t.copyToImage();
}

// In a resized window or in full screen the box's still picture is the level's last frame where
// that frame was, scaled back to the letterbox, with black bars beside it. The sizes past the
// default Xvfb screen run in their own ctest entry on a larger one.
TEST(TextBoxBackdrop, EqualsTheLastLevelFrameInEveryWindowSize) {
    ensureWindow();
    const bool largeScreen = std::getenv("LUMENHALL_TEST_LARGE_SCREEN") != nullptr;
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    struct Case {
        unsigned width, height;
        double tolerance; // mean difference of a channel, for a picture scaled down and up
    } cases[] = {
        {640, 480, 0},    // the picture as it is
        {960, 480, 0},    // bars left and right, the picture unscaled
        {800, 900, 2.5},  // bars above and below
        {1920, 1080, 2.5} // full screen: two and a quarter times
    };
    sf::RenderWindow& screen = registry().screen;
    levelHarness play;
    // Edges and colours everywhere, so that a shifted or squeezed backdrop cannot pass.
    play.loadText("v 0 0 640 480\nb 0 448 640 32\nb 0 0 32 448\nb 608 0 32 448\n"
                  "b 96 96 64 32\nb 256 160 32 192\nb 416 320 160 32\nh 310 418\n"
                  "e 500 256 64 64\nd0 436 192 11\nd0 508 168 0\n");
    for (const Case& c : cases) {
        if (c.width > desktop.width || c.height > desktop.height) {
            EXPECT_FALSE(largeScreen) << c.width << " x " << c.height << " on the large screen";
            continue;
        }
        screen.setSize({c.width, c.height});
        display::windowResized();
        const sf::IntRect box = display::letterbox(c.width, c.height);

        screen.clear(sf::Color::Magenta); // stale bars, as a resize leaves them
        play.lvl.draw(screen);
        const sf::Image level = windowImage();

        watchingSource watch;
        watch.captureAt = 2; // the box's first frame, drawn wholly below the view
        for (int i = 0; i < 30; ++i)
            watch.push(eventsFrame({input::keyPressed(sf::Keyboard::Space)}));
        {
            scriptedInput pacingOff;
            installed use(watch);
            textpopup(1).show(&screen);
        }
        const sf::Image& shown = watch.shot;
        ASSERT_EQ(shown.getSize(), sf::Vector2u(c.width, c.height));
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        double difference = 0;
        int bars = 0, barsBlack = 0;
        for (unsigned y = 0; y < c.height; ++y)
            for (unsigned x = 0; x < c.width; ++x) {
                const sf::Color a = level.getPixel(x, y), b = shown.getPixel(x, y);
                if (!box.contains(static_cast<int>(x), static_cast<int>(y))) {
                    ++bars;
                    barsBlack += b == sf::Color::Black;
                    continue;
                }
                difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
        difference /= 3.0 * box.width * box.height;
        EXPECT_LE(difference, c.tolerance) << size;
        EXPECT_EQ(barsBlack, bars) << size;
    }
    screen.setSize({display::pictureWidth, display::pictureHeight});
    display::windowResized();
}

TEST(TextBox, ThePressThatClosesItDoesNotSwitchHeroes) {
    ensureWindow();
    levelHarness play;
    play.drawing = true;
    play.loadText(
        "v 0 0 640 480\nb 0 448 640 32\nb 256 256 160 32\nh 310 226\nh 100 418\ntextpopup 1\n"
        "textpopup 0\n");
    // Box 0 opens in the first frame; Space, held from its eleventh frame, closes it.
    play.script.idle(1);
    play.script.idle(11);
    play.script.hold({sf::Keyboard::Space}, 1, {input::keyPressed(sf::Keyboard::Space)});
    play.script.hold({sf::Keyboard::Space}, 3);
    play.step();
    while (play.script.source.remaining() > 0)
        play.step();
    EXPECT_EQ(play.lvl.currentHero, 0);
    EXPECT_EQ(play.lvl.textpopups.size(), 1u) << "the box out of reach stays";
}

} // namespace
