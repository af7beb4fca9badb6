/*
 * Tests for laser beams, their reflections off mirrors, glass melting under fire, mirror geometry
 * and turret turning. Most tests load a small level text into a levelHarness, then call
 * lvl.beamEnd or lvl.laser directly or run drawn frames. They read back health, particles,
 * laserCalls or the beam's vertices. Table tests build a new harness for each row, so no row
 * inherits another's level. Tests that depend on the beam's random flicker reseed std::rand so
 * that they can predict it.
 */
#include "level_harness.h"
#include "render/beamGlow.h"
#include "render/shapes.h"
#include "shell/ressources.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>

#include <cmath>
#include <cstdlib>

namespace {

// Every row traces from (100, 100). A wall starting at x 300 stops the beam at 298, and an empty
// level lets it run to 2094. Facing 180 degrees, the beam stops at 32, the right edge of a wall
// spanning 0 to 32. A turret inside a wall gets its own position back.
TEST(Beams, EndOneOrTwoPixelsShortOfWhatStopsThem) {
    struct row {
        const char* name;
        const char* objects;
        int angle;
        point end;
    } rows[] = {
        {"wall ahead", "b 300 0 32 500\n", 0, {298, 100}},
        {"nothing in the way", "", 0, {2094, 100}},
        {"wall behind", "b 0 0 32 500\n", 180, {32, 100}},
        // Single-precision cosine of -90 degrees is a hair below zero: the beam leans a pixel.
        {"hero below", "h 85 300\n", -90, {99, 298}},
        {"turret inside a wall", "b 90 90 32 32\n", 45, {100, 100}},
    };
    // A new harness for each row, so the objects of one row never stop another row's beam.
    for (const row& r : rows) {
        levelHarness play;
        play.loadText(r.objects);
        const point end = play.lvl.beamEnd(100, 100, r.angle);
        EXPECT_EQ(end.x, r.end.x) << r.name;
        EXPECT_EQ(end.y, r.end.y) << r.name;
    }
}

TEST(Beams, EmbeddedTurretDrawsOnlyItsGlowAndDepthZeroDrawsNothing) {
    levelHarness play;
    play.loadText("b 90 90 32 32\n");
    // Seeds, reads the first random number as the flicker, then reseeds, so the call to laser
    // draws that same number and the glow radius is 12 plus it.
    std::srand(9);
    const int flicker = std::rand() % 5;
    std::srand(9);
    play.lvl.laser(100, 100, 0, 10);
    EXPECT_EQ(play.lvl.laserCalls, 1);
    std::vector<sf::Vertex> glow;
    beamGlow::appendGlow(glow, {100, 100}, 12 + flicker);
    // The beam starts inside the wall, so it has no line segment and every vertex belongs to the
    // single glow.
    ASSERT_EQ(play.lvl.beamVertices.size(), glow.size()) << "no line, one glow";
    for (std::size_t i = 0; i < glow.size(); ++i) {
        EXPECT_EQ(play.lvl.beamVertices[i].position, glow[i].position);
        EXPECT_EQ(play.lvl.beamVertices[i].texCoords, glow[i].texCoords);
    }

    // Records the first number that seed 3 gives and reseeds. If the depth-0 call drew a random
    // number, the later std::rand would return the second value instead.
    std::srand(3);
    const int next = std::rand();
    std::srand(3);
    play.lvl.laser(100, 100, 0, 0);
    EXPECT_TRUE(play.lvl.beamVertices.empty());
    EXPECT_EQ(std::rand(), next) << "a call with no depth left draws no random number";
}

// The glow, one textured quad, paints what its nested additive discs would.
TEST(Beams, GlowQuadPaintsTheSamePixelsAsItsDiscs) {
    ensureWindow();
    // Repeats the comparison for every allowed disc count.
    for (int discs = beamGlow::fewestDiscs; discs <= beamGlow::mostDiscs; ++discs) {
        const sf::Vector2f centre(40, 37);
        sf::RenderTexture painted, quad;
        ASSERT_TRUE(painted.create(80, 80) && quad.create(80, 80));
        for (sf::RenderTexture* t : {&painted, &quad})
            t->clear(sf::Color(5, 20, 30));
        std::vector<sf::Vertex> v;
        // Discs of radius 1 to discs, each adding 10 red, nest, so the centre gains 10 times discs
        // and each outer ring gains less.
        for (int radius = 1; radius <= discs; ++radius)
            appendDisc(v, centre, static_cast<float>(radius), sf::Color(10, 0, 0));
        painted.draw(v.data(), v.size(), sf::Triangles, sf::BlendAdd);
        v.clear();
        beamGlow::appendGlow(v, centre, discs);
        quad.draw(
            v.data(), v.size(), sf::Triangles,
            sf::RenderStates(sf::BlendAdd, sf::Transform::Identity, &beamGlow::texture(), nullptr));
        painted.display();
        quad.display();
        const sf::Image a = painted.getTexture().copyToImage();
        const sf::Image b = quad.getTexture().copyToImage();
        int different = 0, lit = 0;
        for (unsigned y = 0; y < 80; ++y) {
            for (unsigned x = 0; x < 80; ++x) {
                // Counts exact mismatches, since the quad must reproduce the discs pixel for
                // pixel.
                different += a.getPixel(x, y) != b.getPixel(x, y);
                lit += a.getPixel(x, y).r > 5;
            }
        }
        EXPECT_EQ(different, 0) << discs << " discs";
        // Checks that the glow painted a real area: for 4 discs, more than 48 pixels must be
        // redder than the background.
        EXPECT_GT(lit, 3 * discs * discs) << discs << " discs";
    }
}

// The hero starts with 7 health. Each hit removes 1 and spawns 4 particles, which is why both
// expectations scale with loss.
TEST(Beams, HurtHeroesWithinFourPixelsOfTheEnd) {
    struct row {
        const char* name;
        float heroX, heroY;
        int loss;
    } rows[] = {
        // The beam ends at (298, 100) on the wall, beside the hero, not on it.
        {"four pixels below the end", 270, 104, 1},
        {"five pixels below the end", 270, 105, 0},
        {"in the beam's path", 200, 90, 1},
    };
    for (const row& r : rows) {
        levelHarness play;
        play.loadText("b 300 0 32 500\n");
        play.lvl.heroes.emplace_back(r.heroX, r.heroY);
        play.lvl.laser(100, 100, 0, 10);
        EXPECT_EQ(play.lvl.heroes[0].health, 7 - r.loss) << r.name;
        EXPECT_EQ(play.lvl.particules.size(), 4u * r.loss) << r.name;
    }
}

// The two turrets face each other across the hero, so one frame costs 2 health, going from 7 to 5.
TEST(Beams, TwoTurretsOnOneHeroHurtTwicePerFrame) {
    ensureWindow();
    levelHarness play;
    play.drawing = true;
    play.loadText("v 0 0 640 480\nb 0 448 640 32\nh 300 418\n"
                  "l 100 430 0 100 448 0 0\nl 500 430 180 500 448 0 0\n");
    play.frame();
    EXPECT_EQ(play.lvl.heroes[0].health, 5);
    // 7 minus 2 per frame falls below zero in the fourth frame, and the fifth frame removes the
    // dead hero.
    play.frames(5);
    EXPECT_EQ(play.lvl.heroes.size(), 0u)
        << "dead after four frames under two beams, gone in the fifth";
}

// The hero at (90, 90) covers the turret's pivot, so the beam hits at its own start. Ten particle
// steps must leave every spark at a finite position.
TEST(Beams, TurretOnAHerosPivotGivesSparksThatStayPut) {
    levelHarness play;
    play.loadText("h 90 90\n");
    play.lvl.laser(100, 100, 30, 10);
    EXPECT_EQ(play.lvl.heroes[0].health, 6);
    ASSERT_EQ(play.lvl.particules.size(), 4u);
    for (int i = 0; i < 10; ++i)
        play.lvl.stepParticules();
    for (const particule& p : play.lvl.particules) {
        EXPECT_TRUE(std::isfinite(p.sprite.getPosition().x));
        EXPECT_TRUE(std::isfinite(p.sprite.getPosition().y));
    }
}

// Health 6 means exactly one hit, by the reflected beam. laserCalls of 2 means the first segment
// plus one reflected call.
TEST(Reflections, MirrorTheDirectionAcrossTheMirrorsLine) {
    struct row {
        const char* name;
        const char* objects; // a mirror, and a hero where only the right reflection reaches
        int angle;
    } rows[] = {
        // Down-right onto a horizontal mirror: back up at 45 degrees, onto the ceiling.
        {"-45 on a horizontal mirror",
         "b 0 0 1000 32\nstaticMiroir 0 300 1000 300 0 320\n"
         "h 540 33\n",
         -45},
        // Straight onto a vertical mirror: straight back, past the turret.
        {"0 on a vertical mirror", "staticMiroir 300 50 300 150 320 100\nh 20 85\n", 0},
    };
    for (const row& r : rows) {
        levelHarness play;
        play.loadText(r.objects);
        play.lvl.laser(100, 100, r.angle, 10);
        EXPECT_EQ(play.lvl.heroes[0].health, 6) << r.name;
        EXPECT_EQ(play.lvl.laserCalls, 2) << r.name;
    }
}

// The depth passed to laser caps a bouncing chain at 10 calls. A beam that splits at every end
// point is capped at 64 calls instead. The hero at (500, 150) is never on a beam's path, so health
// must stay 7.
TEST(Reflections, ChainsEndAfterTenSegmentsAndSplittingBeamsAfterSixtyFour) {
    struct row {
        const char* name;
        const char* mirrors;
        int calls;
    } rows[] = {
        {"one mirror", "staticMiroir 0 300 640 300 0 320\n", 2},
        {"two parallel mirrors",
         "staticMiroir 0 300 640 300 0 320\nstaticMiroir 0 100 640 100 0 80\n", 10},
        // Doubled mirrors: every end point lies near two of them and splits in two.
        {"two pairs of mirrors",
         "staticMiroir 0 300 640 300 0 320\nstaticMiroir 0 303 640 303 0 320\n"
         "staticMiroir 0 100 640 100 0 80\nstaticMiroir 0 97 640 97 0 80\n",
         64},
    };
    for (const row& r : rows) {
        levelHarness play;
        play.loadText(std::string(r.mirrors) + "h 500 150\n");
        // Fires downwards (-90 degrees) from between the mirrors at y 100 and y 300.
        play.lvl.laser(320, 200, -90, 10);
        EXPECT_EQ(play.lvl.laserCalls, r.calls) << r.name;
        EXPECT_EQ(play.lvl.heroes[0].health, 7) << r.name;
    }
}

// One hit lowers the top from 70 to 70.2 and the height from 31 to 30.8, keeping the bottom at
// 101. Firing then continues every frame until the glass is gone.
TEST(GlassUnderFire, MeltsFromTheTopAndGoesAfterAboutHundredFortyFrames) {
    levelHarness play;
    play.loadText("g 300 70\n");
    const glass& g = play.lvl.glasses[0];
    play.lvl.laser(100, 100, 0, 10);
    EXPECT_FLOAT_EQ(g.y, 70.2f);
    EXPECT_FLOAT_EQ(g.extentY, 30.8f);
    EXPECT_FLOAT_EQ(g.rect.y2, 101); // the bottom stays
    EXPECT_EQ(play.lvl.particules.size(), 4u);
    int frames = 1;
    // The 1000-frame limit ends the loop if the glass never disappears.
    while (!play.lvl.glasses.empty() && frames < 1000) {
        play.lvl.laser(100, 100, 0, 10);
        ++frames;
    }
    // Once the glass is gone, the beam runs unobstructed to 2094.
    EXPECT_GE(frames, 139);
    EXPECT_LE(frames, 141);
    EXPECT_EQ(play.lvl.beamEnd(100, 100, 0).x, 2094);
}

// The nearly melted first glass is removed by this hit. The glass after it must still lose 0.2,
// and the third, far from the end point, keeps its 31.
TEST(GlassUnderFire, TheGlassAfterAMoltenOneIsStillMelted) {
    levelHarness play;
    // Both within five pixels of the end point (298, 100); the first one is nearly gone.
    play.loadText("g 300 70\ng 270 104\ng 600 200\n");
    glass& first = play.lvl.glasses[0];
    first.extentY = 3.1f;
    // Moves the top down so that the bottom stays at 101 after the height is shrunk.
    first.y = 101 - first.extentY;
    first.updateGeometry();
    play.lvl.laser(100, 100, 0, 10);
    ASSERT_EQ(play.lvl.glasses.size(), 2u);
    EXPECT_FLOAT_EQ(play.lvl.glasses[0].extentY, 30.8f);
    EXPECT_FLOAT_EQ(play.lvl.glasses[1].extentY, 31);
}

// The angle is measured with y pointing up: (0, 0) to (32, -32) gives 45. The scale is the length
// divided by 32: sqrt(2048) / 32 is about 1.414.
TEST(Mirrors, AngleMidpointAndStretchFollowTheSegment) {
    struct row {
        int x1, y1, x2, y2;
        int angle, midX, midY;
        float scale;
    } rows[] = {
        {0, 0, 32, -32, 45, 16, -16, std::sqrt(2048.f) / 32},
        {10, 10, 10, 74, -90, 10, 42, 2},
        {-3, 0, 0, 0, 0, -1, 0, 3.f / 32}, // the midpoint truncates toward zero
        {64, 0, 0, 0, 180, 32, 0, 2},
    };
    for (const row& r : rows) {
        const staticMiroir m(r.x1, r.y1, r.x2, r.y2, 0, 0);
        EXPECT_EQ(m.angle, r.angle) << r.x1 << "," << r.y1 << " to " << r.x2 << "," << r.y2;
        EXPECT_EQ(m.midX, r.midX);
        EXPECT_EQ(m.midY, r.midY);
        EXPECT_FLOAT_EQ(m.sprite.getScale().x, r.scale);
        EXPECT_FLOAT_EQ(m.sprite.getScale().y, 1);
        EXPECT_EQ(m.sprite.getPosition(), sf::Vector2f(r.x1, r.y1));
    }
}

// Mode 1 adds speed each call without wrapping, so 120 calls of 3 give 360. Mode 2 swings 45
// degrees around 90 with a period of 60 calls at speed 6, and one call gives 94. Modes 0 and 7
// leave the angle alone.
TEST(Turrets, TurnSwingOrStayStill) {
    struct row {
        const char* name;
        int angle, mode, speed, calls, expected;
    } rows[] = {
        {"turning, once", 0, 1, 3, 1, 3},
        {"turning, never wrapped", 0, 1, 3, 120, 360},
        {"turning backwards", 10, 1, -4, 5, -10},
        {"swinging, once", 90, 2, 6, 1, 94},
        {"swinging, a quarter", 90, 2, 6, 15, 135},
        {"swinging, half", 90, 2, 6, 30, 90},
        {"swinging, three quarters", 90, 2, 6, 45, 45},
        {"fixed", 30, 0, 6, 50, 30},
        {"unknown mode is fixed", 30, 7, 6, 50, 30},
    };
    for (const row& r : rows) {
        laserTurret t(100, 100, r.angle, 100, 120, r.mode, r.speed);
        for (int i = 0; i < r.calls; ++i)
            t.updateAngle();
        EXPECT_EQ(t.angle, r.expected) << r.name;
        // The sprite turns by the negated angle brought into 0 to 359, for example -10 gives 10
        // and 360 gives 0.
        EXPECT_FLOAT_EQ(t.sprite.getRotation(),
                        static_cast<float>(((-r.expected % 360) + 360) % 360))
            << r.name << ": drawn counter-clockwise";
    }
}

// At speed 5, three frames give 15 degrees. The beam traced during the third frame used 10
// degrees, so each frame fires before it turns.
TEST(Turrets, AdvanceOncePerDrawnFrameAfterFiring) {
    ensureWindow();
    levelHarness play;
    play.drawing = true;
    play.loadText("v 0 0 640 480\nl 320 240 0 320 260 1 5\nh 100 100\n");
    play.frames(3);
    EXPECT_EQ(play.lvl.laserTurrets[0].angle, 15);
    // The beam of the last frame was traced at 10 degrees: its first step ends at
    // (trunc(320 + 1000 cos 10), trunc(240 - 1000 sin 10)).
    ASSERT_GE(play.lvl.beamVertices.size(), 24u);
    // 0.0174532925 is pi divided by 180, converting 10 degrees to radians.
    const float radians = static_cast<float>(10 * 0.0174532925);
    // The expected y of vertex 1 is the truncated end of the first step minus 0.5 times cos 10
    // degrees.
    EXPECT_NEAR(play.lvl.beamVertices[1].position.y + 0.5f * std::cos(radians),
                std::trunc(240 - 1000 * std::sin(radians)), 0.01f);
}

} // namespace

namespace {

// Runs one camera step and one beam step, draws the level, then copies the whole 640 x 480 screen
// into an image.
sf::Image renderedFrame(const std::string& levelText) {
    levelHarness play;
    play.loadText(levelText);
    play.lvl.stepCamera();
    play.lvl.stepBeams();
    play.lvl.draw(registry().screen);
    sf::Texture shot;
    shot.create(640, 480);
    shot.update(registry().screen);
    return shot.copyToImage();
}

// On screen a beam is four additive lines of 1 to 4 pixels: a red stripe four rows high whose
// rows gain 50, 150, 200 and 100 red over what lies beneath (or the reverse: which side takes a
// half-covered row is the rasteriser's), nothing else.
TEST(Beams, PaintAStripeOfFourAdditiveLines) {
    ensureWindow();
    initRessource();
    // One registry().screen, so world and window pixels coincide; a hero off to the side keeps the
    // camera.
    const std::string room = "v 0 0 640 480\nh 600 400\n";
    // The same room with and without a turret at (20, 232) facing 0, so only the beam differs
    // between the two frames.
    const sf::Image without = renderedFrame(room);
    const sf::Image with = renderedFrame(room + "l 20 232 0 20 250 0 0\n");
    for (unsigned x : {100u, 300u, 500u}) {
        std::vector<int> gains;
        // Rows 220 to 244 cover the beam and its neighbours. Only red may change; any change in
        // green or blue fails.
        for (unsigned y = 220; y < 245; ++y) {
            const sf::Color a = without.getPixel(x, y), b = with.getPixel(x, y);
            EXPECT_EQ(a.g, b.g);
            EXPECT_EQ(a.b, b.b);
            if (b.r != a.r)
                gains.push_back(b.r - a.r);
        }
        const std::vector<int> stripe{50, 150, 200, 100};
        // The stripe may come in either order, since the rasteriser decides which side takes the
        // half-covered row.
        EXPECT_TRUE(gains == stripe || gains == std::vector<int>(stripe.rbegin(), stripe.rend()))
            << "column " << x << ": " << ::testing::PrintToString(gains);
    }
}

} // namespace
