#include "fx/effects.h"
#include "fx/particule.h"
#include "render/litArea.h"
#include "shell/ressources.h"
#include "test_support.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <list>
#include <vector>

namespace {

// Tests here seed rand(); the game never does, so each one puts back the unseeded sequence.
class Particles : public ::testing::Test {
  protected:
    void TearDown() override { std::srand(1); }

    // The next `n` values rand() gives after seeding with `seed`, then the seed again, so that
    // the code under test draws exactly these values.
    static std::vector<int> upcoming(unsigned seed, int n) {
        std::srand(seed);
        std::vector<int> values;
        for (int i = 0; i < n; ++i)
            values.push_back(std::rand());
        std::srand(seed);
        return values;
    }
};

// The first seed whose upcoming values satisfy `wanted`.
unsigned seedWhere(const std::function<bool(const std::vector<int>&)>& wanted, int n) {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        std::vector<int> values;
        for (int i = 0; i < n; ++i)
            values.push_back(std::rand());
        if (wanted(values))
            return seed;
    }
}

using maker = std::function<particule()>;

struct kind {
    const char* name;
    maker make;
};

const kind risingLight{"rising light", [] { return accParticule(10, 20, 1.5f, 60); }};
const kind briefLight{"rising light of no frames", [] { return accParticule(0, 0, 0, 0); }};
const kind wind{"wind streak", [] { return particuleWind(10, 20); }};
const kind dust{"boss dust", [] { return arbreBossParticule(10, 20, sf::Color(1, 2, 3, 4)); }};
const kind ghost{"dead-hero ghost", [] { return particuleDead(10, 20); }};
const kind arrowTrail{"arrow trail", [] { return particuleArrow(10, 20); }};
const kind debris{"explosion debris", [] { return particuleCreeperExplosion(10, 20); }};
const kind cloneSpark{"cloning spark", [] { return particuleCloneur(10, 20); }};
const kind glassSpark{"glass spark", [] { return particuleLaserOnGlass(10, 20, 40, 60); }};
const kind burnSpark{"burn spark", [] { return particuleLaserOnHero(10, 20, 40, 60); }};
const kind flame{"flame", [] { return fireParticule(10, 20); }};

TEST_F(Particles, EachKindHasItsImageOriginScaleAndBlending) {
    struct row {
        kind k;
        const sf::Texture* image;
        sf::Vector2f origin, scale;
        bool additive;
    } rows[] = {
        {risingLight, &registry().img_particule_p, {16, 4}, {1, 1}, true},
        {wind, &registry().img_particule_line, {0, 0}, {0.3f, 5}, false},
        {dust, &registry().img_particule_pixel, {1, 1}, {1, 1}, false},
        {ghost, &registry().img_hero_left, {0, 0}, {1, 1}, false},
        {arrowTrail, &registry().img_particule_arrow, {3, 3}, {1, 1}, false},
        {debris, &registry().img_particule_explosion, {16, 16}, {2, 2}, true},
        {cloneSpark, &registry().img_particule_etincelles, {3, 3}, {2, 2}, true},
        {glassSpark, &registry().img_particule_etincelles, {3, 3}, {2, 2}, true},
        {burnSpark, &registry().img_particule_etincelles, {3, 3}, {1, 1}, true},
        {flame, &registry().img_particule_fire, {8, 8}, {2, 2}, true},
    };
    for (const row& r : rows) {
        const particule p = r.k.make();
        EXPECT_EQ(p.sprite.getTexture(), r.image) << r.k.name;
        EXPECT_EQ(p.sprite.getOrigin(), r.origin) << r.k.name;
        EXPECT_EQ(p.sprite.getScale(), r.scale) << r.k.name;
        EXPECT_TRUE(p.blend == (r.additive ? sf::BlendAdd : sf::BlendAlpha)) << r.k.name;
    }
}

// A particle built before the level steps its particles is drawn first as it is after one step;
// one built after (or while drawing) is drawn first as built. `finishingStep` counts the step()
// calls after construction up to the first that returns true.
TEST_F(Particles, LifetimesAndFirstColours) {
    const sf::Color white(255, 255, 255);
    struct row {
        kind k;
        int finishingStep;
        sf::Color asBuilt, afterOneStep;
    } rows[] = {
        {risingLight, 60, {255, 255, 255, 50}, {255, 255, 255, 50}},
        {briefLight, 1, {255, 255, 255, 50}, {255, 255, 255, 50}},
        {wind, 12, white, {155, 155, 155, 110}},
        {ghost, 37, white, {155, 155, 155, 248}},
        {arrowTrail, 10, white, {155, 155, 155, 90}},
        {debris, 148, {255, 190, 95, 190}, {255, 180, 90, 180}},
        {cloneSpark, 20, {40, 80, 255, 160}, {40, 80, 255, 128}},
        {glassSpark, 20, {40, 80, 255, 160}, {40, 80, 255, 128}},
        {burnSpark, 61, white, {200, 100, 10, 229}},
        {flame, 91, white, {255, 229, 114, 229}},
    };
    for (const row& r : rows) {
        particule p = r.k.make();
        EXPECT_EQ(p.sprite.getColor(), r.asBuilt) << r.k.name;
        int steps = 1;
        bool finished = p.step();
        EXPECT_EQ(p.sprite.getColor(), r.afterOneStep) << r.k.name;
        while (!finished && steps < 1000) {
            finished = p.step();
            ++steps;
        }
        EXPECT_EQ(steps, r.finishingStep) << r.k.name;
    }
}

TEST_F(Particles, FadingKindsLoseOpacityInEvenSteps) {
    struct row {
        kind k;
        int firstAlpha, fall;
    } rows[] = {{wind, 110, 10}, {arrowTrail, 90, 10}, {ghost, 248, 7}};
    for (const row& r : rows) {
        particule p = r.k.make();
        int expected = r.firstAlpha;
        while (!p.step()) {
            EXPECT_EQ(p.sprite.getColor().a, expected) << r.k.name;
            expected -= r.fall;
        }
        EXPECT_GT(expected + r.fall, 0) << r.k.name << ": its last drawn opacity";
        EXPECT_LE(expected + r.fall, r.fall) << r.k.name << ": its last drawn opacity";
    }
}

TEST_F(Particles, GhostRisesFourPixelsAFrameFromTheHerosCorner) {
    particule p = particuleDead(100, 200);
    EXPECT_EQ(p.sprite.getPosition(), sf::Vector2f(100, 200));
    for (int k = 1; !p.step(); ++k) {
        EXPECT_EQ(p.sprite.getPosition().y, 200 - 4 * k);
        EXPECT_EQ(p.sprite.getPosition().x, p.x);
        // It sways by at most 2 pixels a frame.
        EXPECT_LE(std::abs(p.speedX), 2.f);
    }
    EXPECT_NE(p.x, 100) << "the ghost sways sideways";
}

TEST_F(Particles, RisingLightClimbsTwoPixelsAFrameAndSwings) {
    particule p = accParticule(50, 300, -1.f, 30);
    float leftmost = 50, rightmost = 50;
    for (int k = 1; !p.step(); ++k) {
        EXPECT_EQ(p.sprite.getPosition(), sf::Vector2f(p.x, 300 - 2 * k));
        leftmost = std::min(leftmost, p.x);
        rightmost = std::max(rightmost, p.x);
    }
    EXPECT_LT(leftmost, 50);
    EXPECT_GT(rightmost, 50) << "the light swings back";
}

TEST_F(Particles, EachKindDrawsAFixedNumberOfRandValues) {
    struct row {
        kind k;
        int whenBuilt, perStep;
    } rows[] = {
        {risingLight, 0, 0}, {wind, 3, 0},   {dust, 0, 5},       {ghost, 0, 0},
        {arrowTrail, 2, 0},  {debris, 2, 0}, {cloneSpark, 0, 0}, {glassSpark, 2, 0},
        {burnSpark, 2, 0},   {flame, 2, 1},
    };
    for (const row& r : rows) {
        std::vector<int> values = upcoming(7, 8);
        particule p = r.k.make();
        EXPECT_EQ(std::rand(), values[r.whenBuilt]) << r.k.name << " when built";
        values = upcoming(7, 8);
        p.step();
        EXPECT_EQ(std::rand(), values[r.perStep]) << r.k.name << " per step";
    }
}

TEST_F(Particles, WindTakesSpeedsThenTiltFromRandInOrder) {
    // Distinct draws, so that a swapped order shows.
    const unsigned seed =
        seedWhere([](const std::vector<int>& v) { return v[0] % 10 != v[1] % 10; }, 3);
    const std::vector<int> r = upcoming(seed, 3);
    const particule p = particuleWind(300, 400);
    EXPECT_EQ(p.speedX, (r[0] % 10 - 5) / 3.f);
    EXPECT_EQ(p.speedY, static_cast<float>((r[1] % 10 - 5) / 3.0 - 12));
    // A counter-clockwise tilt of t degrees is a clockwise rotation of -t here.
    const float tilt = static_cast<float>(r[2] % 11 - 5);
    EXPECT_FLOAT_EQ(std::fmod(p.sprite.getRotation() + tilt + 360, 360.f), 0);
    EXPECT_EQ(p.sprite.getPosition(), sf::Vector2f(300, 400));
}

TEST_F(Particles, ArrowTrailAndDebrisTakeHorizontalSpeedFirst) {
    const unsigned seed =
        seedWhere([](const std::vector<int>& v) { return v[0] % 10 != v[1] % 10; }, 2);
    std::vector<int> r = upcoming(seed, 2);
    const particule trail = particuleArrow(0, 0);
    EXPECT_EQ(trail.speedX, (r[0] % 10 - 5) / 3.f);
    EXPECT_EQ(trail.speedY, (r[1] % 10 - 5) / 3.f);

    r = upcoming(seed, 2);
    const particule piece = particuleCreeperExplosion(100, 200);
    // Built, then stepped once: damped by 0.9 and moved by the damped speed, from 5 pixels below.
    const float sx = static_cast<float>(0.9 * (r[0] % 10 - 5));
    const float sy = static_cast<float>(0.9 * (r[1] % 10 - 5));
    EXPECT_EQ(piece.speedX, sx);
    EXPECT_EQ(piece.speedY, sy);
    EXPECT_EQ(piece.sprite.getPosition(), sf::Vector2f(100 + sx, 205 + sy));
    EXPECT_EQ(piece.frames, 1);
}

TEST_F(Particles, FlameTakesSpeedsWhenBuiltAndOneTurnPerStep) {
    const unsigned seed =
        seedWhere([](const std::vector<int>& v) { return v[0] % 6 != v[1] % 6; }, 3);
    const std::vector<int> r = upcoming(seed, 3);
    particule p = fireParticule(0, 0);
    EXPECT_EQ(p.speedX, r[0] % 6 - 2);
    EXPECT_EQ(p.speedY, r[1] % 6 - 2);
    p.step();
    EXPECT_FLOAT_EQ(p.sprite.getRotation(), 360.f - (r[2] % 3 + 1));
}

TEST_F(Particles, BossDustWalksWithFiveDrawsInOrder) {
    const unsigned seed = seedWhere(
        [](const std::vector<int>& v) {
            return v[0] % 11 != v[1] % 11 && v[2] % 11 != v[3] % 11 && v[4] % 2 == 1;
        },
        5);
    const std::vector<int> r = upcoming(seed, 5);
    particule p = arbreBossParticule(517, 300, sf::Color(10, 20, 30, 200));
    p.step();
    const float speedY = static_cast<float>((r[0] % 11 - 5) / 25.0);
    const float speedX = static_cast<float>((r[1] % 11 - 5) / 25.0 - 0.002 * speedY);
    EXPECT_EQ(p.speedY, speedY);
    EXPECT_EQ(p.speedX, speedX);
    EXPECT_EQ(p.x, static_cast<float>(speedX + (r[2] % 11 - 5) / 25.0 + 517));
    EXPECT_EQ(p.y, (r[3] % 11 - 5) / 25.f + speedY + 300);
    EXPECT_EQ(p.life, 254);
    EXPECT_EQ(p.sprite.getPosition(), sf::Vector2f(p.x, p.y));
    EXPECT_EQ(p.sprite.getColor(), sf::Color(10, 20, 30, 200)) << "dust keeps its colour";
}

TEST_F(Particles, BossDustLivesAtLeast255Frames) {
    std::srand(3);
    particule p = arbreBossParticule(0, 0, sf::Color::Green);
    int steps = 1;
    while (!p.step())
        ++steps;
    EXPECT_GE(steps, 255);
    EXPECT_LT(steps, 1000) << "about 510 on average";
}

TEST_F(Particles, SparksFlyTowardTheirTargetWithJitter) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::vector<int> r = upcoming(seed, 2);
        const particule burn = particuleLaserOnHero(0, 0, 30, 40);
        EXPECT_FLOAT_EQ(burn.speedX, 3.f + (r[0] % 4 - 1)) << "seed " << seed;
        EXPECT_FLOAT_EQ(burn.speedY, 4.f + (r[1] % 4 - 1)) << "seed " << seed;
        EXPECT_EQ(burn.sprite.getPosition(), sf::Vector2f(0, 0));

        r = upcoming(seed, 2);
        // The glass spark has already moved once, by its starting velocity.
        const particule glassy = particuleLaserOnGlass(0, 0, 30, 40);
        EXPECT_NEAR(glassy.sprite.getPosition().x, 1.8f + (r[0] % 3 - 1), 1e-5) << "seed " << seed;
        EXPECT_NEAR(glassy.sprite.getPosition().y, 2.4f + (r[1] % 3 - 1), 1e-5) << "seed " << seed;
    }
}

TEST_F(Particles, SparkBetweenEqualPointsStaysStillAndDrawsItsJitter) {
    const std::vector<int> r = upcoming(5, 3);
    const particule p = particuleLaserOnHero(70, 80, 70, 80);
    EXPECT_EQ(p.speedX, 0);
    EXPECT_EQ(p.speedY, 0);
    EXPECT_EQ(std::rand(), r[2]) << "the spark draws two rand() values, as any other";
    particule q = particuleLaserOnGlass(70, 80, 70, 80);
    for (int i = 0; i < 30; ++i)
        q.step();
    EXPECT_TRUE(std::isfinite(q.sprite.getPosition().x) && std::isfinite(q.sprite.getPosition().y));
}

TEST_F(Particles, AnglesTurnCounterClockwiseOnScreen) {
    // A spark flying right (no jitter) points right: its image points up, so it turns a quarter
    // clockwise on registry().screen.
    const unsigned seed =
        seedWhere([](const std::vector<int>& v) { return v[0] % 4 == 1 && v[1] % 4 == 1; }, 2);
    std::srand(seed);
    particule burn = particuleLaserOnHero(0, 0, 100, 0);
    ASSERT_EQ(burn.speedX, 5);
    ASSERT_EQ(burn.speedY, 0);
    burn.step();
    EXPECT_FLOAT_EQ(burn.sprite.getRotation(), 90);

    // Rising, a cloning spark's heading is 90 · 57 / 57.3 - 90: just under zero, counter-clockwise.
    const particule clone = particuleCloneur(0, 0);
    EXPECT_NEAR(clone.sprite.getRotation(), 90 - 57 * std::atan(1.0) * 2, 1e-4);

    particule trail = particuleArrow(0, 0);
    trail.step();
    EXPECT_FLOAT_EQ(trail.sprite.getRotation(), 350);

    particule piece = particuleCreeperExplosion(0, 0);
    EXPECT_EQ(piece.sprite.getRotation(), 0);
    piece.step();
    EXPECT_FLOAT_EQ(piece.sprite.getRotation(), 359);
}

TEST_F(Particles, CloningSparkRisesFromNinePixelsAboveItsPoint) {
    const particule p = particuleCloneur(64, 128);
    EXPECT_EQ(p.sprite.getPosition(), sf::Vector2f(64, 128 - 9 - 2));
    EXPECT_EQ(p.frames, 1);
}

TEST_F(Particles, ParticleWithoutStepFunctionIsFinished) {
    particule p(nullptr);
    EXPECT_TRUE(p.step());
}

// Drawing, with a plain white image of our own: the game's images may not exist.
class ParticleDrawing : public Particles {
  protected:
    void SetUp() override {
        sf::Image white;
        white.create(8, 8, sf::Color::White);
        ASSERT_TRUE(image.loadFromImage(white));
        ASSERT_TRUE(target.create(64, 64));
    }

    sf::Image render(const std::function<void()>& draw) {
        target.clear(sf::Color(100, 100, 100));
        draw();
        target.display();
        return target.getTexture().copyToImage();
    }

    particule withImage(particule p, sf::Color colour) {
        p.sprite.setTexture(image, true);
        p.sprite.setColor(colour);
        return p;
    }

    sf::Texture image;
    sf::RenderTexture target;
};

TEST_F(ParticleDrawing, AdditiveKindsBrightenWhatIsBehind) {
    const sf::Color halfWhite(255, 255, 255, 128);
    const particule normal = withImage(particuleDead(10, 10), halfWhite);
    const particule glowing = withImage(particuleLaserOnHero(10, 10, 20, 10), halfWhite);
    const sf::Image blended = render([&] { normal.draw(target); });
    const sf::Image added = render([&] { glowing.draw(target); });
    // Normal: 100 + (255 - 100) / 2; additive: 100 + 255 / 2.
    EXPECT_NEAR(blended.getPixel(12, 12).r, 177, 1);
    EXPECT_NEAR(added.getPixel(12, 12).r, 228, 1);
}

TEST_F(ParticleDrawing, BatchedDrawingPaintsWhatOneByOneDrawingPaints) {
    std::srand(11);
    std::list<particule> list;
    // Runs of equal and differing blending, rotated and scaled, overlapping, newest first.
    for (int i = 0; i < 6; ++i) {
        list.push_front(withImage(particuleCreeperExplosion(30, 30), sf::Color(200, 60, 20)));
        list.push_front(withImage(particuleArrow(20 + 3 * i, 25), sf::Color(20, 200, 60, 160)));
        list.push_front(withImage(particuleArrow(28, 20 + 4 * i), sf::Color(20, 60, 200, 200)));
        list.push_front(withImage(fireParticule(40, 40 - 3 * i), sf::Color(90, 90, 10, 90)));
    }
    for (particule& p : list)
        for (int k = 0; k < 3; ++k)
            p.step();
    // Faded to nothing, of the same and of other images and blends: they are skipped.
    auto at = list.begin();
    for (int i = 0; i < 4; ++i, ++at, ++at) {
        list.insert(at, withImage(particuleArrow(30, 30), sf::Color(255, 255, 255, 0)));
        list.insert(at, withImage(fireParticule(35, 30), sf::Color(255, 200, 100, 0)));
    }
    std::vector<sf::Vertex> scratch;
    const sf::Image oneByOne = render([&] {
        for (const particule& p : list)
            p.draw(target);
    });
    const sf::Image batched = render([&] { drawParticuleBatch(list, target, scratch); });
    EXPECT_EQ(differingPixels(oneByOne, batched), 0);
    EXPECT_NE(oneByOne.getPixel(30, 30), sf::Color(100, 100, 100)) << "something was drawn";
}

TEST_F(ParticleDrawing, ParticlesWithoutImageDrawNothing) {
    particule p = particuleDead(0, 0);
    p.sprite = sf::Sprite(); // no image at all
    std::list<particule> list{p};
    std::vector<sf::Vertex> scratch;
    const sf::Image picture = render([&] { drawParticuleBatch(list, target, scratch); });
    EXPECT_EQ(picture.getPixel(0, 0), sf::Color(100, 100, 100));
}

} // namespace

// Sparks and flames fade to black at their rims and over their lives; drawn additively, only the
// part that can still add half a level goes out.
class LitArea : public ParticleDrawing {
  protected:
    void SetUp() override {
        ParticleDrawing::SetUp();
        // A glow of 16 x 16 texels: white at the centre, black from 6 texels out.
        sf::Image glow;
        glow.create(16, 16, sf::Color::Black);
        for (unsigned y = 0; y < 16; ++y)
            for (unsigned x = 0; x < 16; ++x) {
                const double d = std::hypot(x + 0.5 - 8, y + 0.5 - 8);
                const auto v = static_cast<sf::Uint8>(std::max(0.0, 255 * (1 - d / 6)));
                glow.setPixel(x, y, sf::Color(v, v / 2, v / 4));
            }
        ASSERT_TRUE(glowImage.loadFromImage(glow));
    }
    sf::Texture glowImage;
};

TEST_F(LitArea, ShrinksAsTheTintFades) {
    for (bool smooth : {false, true}) {
        glowImage.setSmooth(smooth);
        const sf::FloatRect bright = litArea(glowImage, sf::Color(255, 255, 255, 255));
        const sf::FloatRect faint = litArea(glowImage, sf::Color(255, 255, 255, 2));
        // The black rim is left out; what is left is centred on the glow.
        EXPECT_GT(bright.left, 1) << smooth;
        EXPECT_LT(bright.left + bright.width, 15) << smooth;
        EXPECT_NEAR(bright.left + bright.width / 2, 8, 0.01) << smooth;
        // At opacity 2 a texel needs a level of 64 to add half a level: within 4.5 texels.
        EXPECT_LT(faint.width, bright.width - 2) << smooth;
        EXPECT_GT(faint.width, 0) << smooth;
        // Nothing at all shows with no opacity, or with a black tint.
        EXPECT_LE(litArea(glowImage, sf::Color(255, 255, 255, 0)).width, 0) << smooth;
        EXPECT_LE(litArea(glowImage, sf::Color(0, 0, 0, 255)).width, 0) << smooth;
    }
}

// The image's pixels are kept once read: an image loaded again at another size is read again.
TEST_F(LitArea, FollowsAnImageLoadedAgain) {
    const sf::FloatRect glow = litArea(glowImage, sf::Color::White);
    EXPECT_GT(glow.left, 1);
    sf::Image white;
    white.create(24, 20, sf::Color::White);
    ASSERT_TRUE(glowImage.loadFromImage(white));
    EXPECT_EQ(litArea(glowImage, sf::Color::White), sf::FloatRect(0, 0, 24, 20));
}

// Turned, scaled, at fractions of a pixel, in every stage of fading, over one another: the lit
// areas paint what the whole sprites paint, but for the last bit of rounding where the sampler
// interpolates along other triangles.
TEST_F(LitArea, PaintsWhatWholeSpritesPaint) {
    for (bool smooth : {false, true}) {
        glowImage.setSmooth(smooth);
        std::list<particule> list;
        for (int i = 0; i < 60; ++i) {
            particule p = fireParticule(32, 32);
            p.sprite.setTexture(glowImage, true);
            p.sprite.move(0.37f * (i % 11) - 2, 0.29f * (i % 7) - 1);
            p.sprite.setRotation(13.f * i);
            const auto fade = static_cast<sf::Uint8>(255 - 4.25 * i);
            p.sprite.setColor(sf::Color(255, fade, fade / 2, fade));
            list.push_back(p);
        }
        const sf::Image whole = render([&] {
            for (const particule& p : list)
                target.draw(p.sprite, sf::BlendAdd);
        });
        std::vector<sf::Vertex> scratch;
        const sf::Image lit = render([&] { drawParticuleBatch(list, target, scratch); });
        EXPECT_LE(differingPixels(whole, lit), 2) << smooth;
        int largest = 0;
        for (unsigned y = 0; y < 64; ++y)
            for (unsigned x = 0; x < 64; ++x) {
                const sf::Color a = whole.getPixel(x, y), b = lit.getPixel(x, y);
                largest = std::max(
                    {largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        EXPECT_LE(largest, smooth ? 1 : 8) << smooth;
        EXPECT_NE(whole.getPixel(32, 32), sf::Color(100, 100, 100)) << "something was drawn";
    }
}
