#include "level_harness.h"
#include "render/arcGlow.h"
#include "render/shapes.h"
#include "shell/audio.h"
#include "shell/ressources.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

std::vector<int> litFrames(float duty, int period, int offset, int frames) {
    const electricity e(0, 0, 100, 0, duty, period, offset);
    std::vector<int> lit;
    for (int f = 0; f < frames; ++f) {
        if (e.isOn(f))
            lit.push_back(f);
    }
    return lit;
}

TEST(Electricity, DutyCycle) {
    struct Case {
        const char* name;
        float duty;
        int period, offset;
        std::vector<int> lit; // over the first 40 frames
    } cases[] = {
        {"half of 10", 0.5f, 10, 0, {0,  1,  2,  3,  4,  10, 11, 12, 13, 14,
                                     20, 21, 22, 23, 24, 30, 31, 32, 33, 34}},
        {"0.1 of 30 is 3 frames in single precision", 0.1f, 30, 0, {0, 1, 2, 30, 31, 32}},
        {"offset shifts the cycle", 0.1f, 30, 5, {25, 26, 27}},
        {"negative offset", 0.1f, 30, -5, {5, 6, 7, 35, 36, 37}},
        {"ratio 0 with a negative offset stays dark", 0, 30, -7, {}},
        {"period 0 stays dark", 1, 0, 0, {}},
        {"negative period stays dark", 1, -30, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(litFrames(c.duty, c.period, c.offset, 40), c.lit) << c.name;
    EXPECT_EQ(litFrames(1, 30, 0, 90).size(), 90u);
    // Offsets half a period apart alternate.
    const electricity a(0, 0, 1, 1, 0.5f, 30, 0), b(0, 0, 1, 1, 0.5f, 30, 15);
    for (int f = 0; f < 60; ++f)
        EXPECT_NE(a.isOn(f), b.isOn(f)) << f;
}

TEST(Electricity, HurtsHeroesNearTheLineWhileOnAndHums) {
    ensureWindow();
    initRessource(); // the hum's buffer
    levelHarness play;
    play.loadText("v 0 0 640 480\nelec 100 100 300 100 0.5 10 0\n"
                  "h 150 110\nh 150 111\nh 150 61\nh 61 61\n");
    level& l = play.lvl;
    l.frameCount = 0;
    l.stepElectricities();
    EXPECT_TRUE(l.electricities[0].playing);
    EXPECT_EQ(l.electricities[0].sound.getStatus(), sf::Sound::Playing);
    const int expected[] = {7 - 4, 7, 7 - 4, 7 - 4};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(l.heroes[k].health, expected[k]) << k;
    l.frameCount = 5; // off
    l.stepElectricities();
    EXPECT_FALSE(l.electricities[0].playing);
    EXPECT_EQ(l.electricities[0].sound.getStatus(), sf::Sound::Stopped);
    EXPECT_EQ(l.heroes[0].health, 3);
}

TEST(Electricity, ZigzagsLeaveTheGameRandomSequenceAlone) {
    ensureWindow();
    levelHarness play;
    play.loadText("v 0 0 640 480\n");
    // The zigzags have a random sequence of their own: the game's is left where it was.
    std::srand(1);
    const int untouched = std::rand();
    std::srand(1);
    play.lvl.draw_electricity(0, 0, 300, 200);
    play.lvl.draw_electricity(10, 10, 13, 12);
    EXPECT_EQ(std::rand(), untouched);
}

// The glow as it is defined: four additive passes, each a line of width 20 - opacity and an
// outline as wide again on either side at 10 less opacity. Its texture must paint the same
// pixels, overlaps between segments and every heading included.
TEST(Electricity, GlowTexturePaintsTheFourPassesWithOutlines) {
    ensureWindow();
    const sf::Vector2f points[] = {{20, 60},  {29, 60}, {29, 69},  {35, 76},   {44, 73},
                                   {50, 80},  {41, 86}, {47, 95},  {56, 95},   {60, 103},
                                   {69, 101}, {69, 92}, {150, 40}, {150, 120}, {60, 140}};
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(200, 160));
    auto render = [&](const std::function<void()>& draw) {
        target.clear(sf::Color(30, 20, 40));
        draw();
        target.display();
        return target.getTexture().copyToImage();
    };
    const sf::Image passes = render([&] {
        const sf::Color fill(242, 224, 58), outline(232, 214, 48);
        for (int pass : {17, 15, 13, 11}) {
            const float width = 20.f - pass;
            std::vector<sf::Vertex> quads;
            for (size_t i = 0; i + 1 < std::size(points); ++i) {
                const sf::Vector2f p = points[i], q = points[i + 1], d = q - p;
                const sf::Vector2f across =
                    sf::Vector2f(-d.y, d.x) / std::sqrt(d.x * d.x + d.y * d.y) * width;
                appendLine(quads, p, q, width, sf::Color(fill.r, fill.g, fill.b, pass));
                for (const sf::Vector2f side : {across, -across})
                    appendLine(quads, p + side, q + side, width,
                               sf::Color(outline.r, outline.g, outline.b, pass - 10));
            }
            target.draw(quads.data(), quads.size(), sf::Triangles, sf::BlendAdd);
        }
    });
    const sf::Image textured = render([&] {
        std::vector<sf::Vertex> quads;
        for (size_t i = 0; i + 1 < std::size(points); ++i)
            arcGlow::appendGlow(quads, points[i], points[i + 1]);
        target.draw(
            quads.data(), quads.size(), sf::Quads,
            sf::RenderStates(sf::BlendAdd, sf::Transform::Identity, &arcGlow::texture(), nullptr));
    });
    // The passes round their colours one by one, the texture once: a level or two apart. A pixel
    // within a rounding error of a band edge may fall in the next band.
    int lit = 0, off = 0;
    for (unsigned y = 0; y < 160; ++y) {
        for (unsigned x = 0; x < 200; ++x) {
            const sf::Color a = passes.getPixel(x, y), b = textured.getPixel(x, y);
            lit += a != sf::Color(30, 20, 40);
            off += std::abs(a.r - b.r) > 3 || std::abs(a.g - b.g) > 3 || std::abs(a.b - b.b) > 3;
        }
    }
    EXPECT_GT(lit, 3000);
    EXPECT_LE(off, lit / 200) << off << " of " << lit << " lit pixels differ";
}

} // namespace

namespace {

// A volume changed in the options reaches what already plays at the level's next step: the
// arcs' looping hum and the one-shot sounds. A sound started afterwards starts at it.
TEST(EffectsVolume, ReachesTheSoundsAlreadyPlaying) {
    ensureWindow();
    initRessource();
    if (!audioDeviceWorks())
        GTEST_SKIP() << "no sound device";
    struct restore {
        ~restore() { setEffectsVolume(100); }
    } after;
    setEffectsVolume(100);
    levelHarness play;
    play.loadText("v 0 0 640 480\nb 0 440 640 40\nelec 100 100 300 100 1 10 0\nh 400 400\n");
    play.frame();
    level& l = play.lvl;
    ASSERT_EQ(l.electricities[0].sound.getStatus(), sf::Sound::Playing);
    l.playSound(effect::jump);
    EXPECT_FLOAT_EQ(l.sounds.front().getVolume(), 100);

    setEffectsVolume(30);
    play.frame();
    EXPECT_FLOAT_EQ(l.electricities[0].sound.getVolume(), 30);
    ASSERT_FALSE(l.sounds.empty());
    for (const sf::Sound& s : l.sounds)
        EXPECT_FLOAT_EQ(s.getVolume(), 30);
    l.playSound(effect::jump);
    EXPECT_FLOAT_EQ(l.sounds.front().getVolume(), 30);
}

} // namespace
