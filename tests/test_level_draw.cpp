#include "draw/levelDraw.h"
#include "level_harness.h"
#include "render/opaque.h"
#include "render/wallBatch.h"
#include "shell/ressources.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

TEST(Camera, EasesTowardsTheHeroWithinTheBounds) {
    ensureWindow();
    levelHarness play;
    play.loadText("v 0 0 4000 4000\nh 1110 1000\n");
    play.lvl.cameraX = 1000;
    play.lvl.cameraY = 1000;
    play.lvl.stepCamera();
    play.lvl.draw(registry().screen);
    // One eleventh of the 110 pixels, computed in double: 1111 / 1.1 falls just short of 1010
    // and truncates, as does 1100 / 1.1.
    EXPECT_EQ(play.lvl.cameraX, 1009);
    EXPECT_EQ(play.lvl.cameraY, 999);
    EXPECT_EQ(registry().screen.getView().getCenter(), sf::Vector2f(1009, 999));

    // From a camera at 0 the same pull lands exactly on 10.
    levelHarness near;
    near.loadText("v -4000 -4000 4000 4000\nh 110 0\n");
    near.lvl.cameraX = 0;
    near.lvl.cameraY = 0;
    near.lvl.stepCamera();
    EXPECT_EQ(near.lvl.cameraX, 10);
    EXPECT_EQ(near.lvl.cameraY, 0);
}

TEST(Camera, ClampsLowBoundFirst) {
    ensureWindow();
    struct Case {
        const char* name;
        const char* bounds;
        float heroX, heroY;
        int cameraX, cameraY;
    } cases[] = {
        {"inside", "v 0 0 4000 4000\n", 1000, 2000, 1000, 2000},
        {"left and top", "v 0 0 4000 4000\n", 100, 50, 320, 240},
        {"right and bottom", "v 0 0 4000 4000\n", 3900, 3900, 3680, 3760},
        {"exactly one screen", "v 0 0 640 480\n", 600, 400, 320, 240},
        // Narrower than a screen: both bounds apply, the low one is tested first.
        {"narrow, near the left", "v 0 0 500 400\n", 100, 100, 320, 240},
        {"narrow, far right", "v 0 0 500 400\n", 450, 390, 180, 160},
        {"negative bounds", "v -1000 -1000 0 0\n", -10, -10, -320, -240},
    };
    for (const Case& c : cases) {
        levelHarness play;
        play.loadText(std::string(c.bounds) + "t 0 0 0 0 0 0\n");
        play.lvl.smoothCamera = false; // the camera sits on the hero's corner before clamping
        play.lvl.heroes.emplace_back(c.heroX, c.heroY);
        ++play.lvl.heroCount;
        play.lvl.stepCamera();
        EXPECT_EQ(play.lvl.cameraX, c.cameraX) << c.name;
        EXPECT_EQ(play.lvl.cameraY, c.cameraY) << c.name;
    }
}

TEST(Camera, StaysWithoutHeroes) {
    ensureWindow();
    levelHarness play;
    play.loadText("v 0 0 4000 4000\n");
    play.lvl.cameraX = 1234;
    play.lvl.cameraY = 777;
    play.lvl.stepCamera();
    EXPECT_EQ(play.lvl.cameraX, 1234);
    EXPECT_EQ(play.lvl.cameraY, 777);
}

TEST(Background, FirstTileFollowsTheParallax) {
    struct Case {
        int camera, period, half;
        long long first;
    } cases[] = {
        {1000, 24, 320, 666},                         // 374 mod 24 = 14
        {0, 24, 320, -320},      {240, 24, 240, -17}, // 89 mod 24 = 17
        {-1000, 24, 320, -1330}, // -374 mod 24 = 10: the tiles still cover the view's edge
        {1000, 340, 320, 646},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backgroundFirstTile(c.camera, c.period, c.half), c.first) << c.camera;
}

// A rendered frame holds the expected picture at a few chosen points.
class RenderedFrame : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ensureWindow();
        initRessource();
    }
    static sf::Image capture() {
        sf::Texture shot;
        shot.create(640, 480);
        shot.update(registry().screen);
        return shot.copyToImage();
    }
};

TEST_F(RenderedFrame, WallsHeroesAndHearts) {
    const sf::Image wall1 = registry().img_block1.copyToImage();
    const sf::Image wall2 = registry().img_block2.copyToImage();
    const sf::Image heroRight = registry().img_hero_right.copyToImage();
    const sf::Image heart = registry().img_coeur.copyToImage();
    ASSERT_EQ(wall1.getSize(), sf::Vector2u(32, 32));
    ASSERT_EQ(heroRight.getSize(), sf::Vector2u(30, 30));
    ASSERT_GT(heart.getSize().x, 0u);

    levelHarness play;
    // One registry().screen; the camera rests at its centre, so world and window pixels coincide.
    play.loadText("v 0 0 640 480\nb 576 352 64 64\nh 200 386\nh 300 386\n");
    play.lvl.heroes[0].facingLeft = false;
    play.lvl.stepCamera(); // where the game's first step puts it
    play.lvl.draw(registry().screen);
    const sf::Image frame = capture();

    // Opaque texels of an image must appear unchanged at their place in the frame.
    auto expectCopy = [&](const sf::Image& image, int left, int top, sf::Color tint,
                          const char* what) {
        int compared = 0;
        for (unsigned y = 0; y < image.getSize().y; y += 3) {
            for (unsigned x = 0; x < image.getSize().x; x += 3) {
                const sf::Color texel = image.getPixel(x, y);
                if (texel.a != 255)
                    continue;
                const sf::Color expected(texel.r * tint.r / 255, texel.g * tint.g / 255,
                                         texel.b * tint.b / 255);
                const sf::Color got = frame.getPixel(left + x, top + y);
                EXPECT_NEAR(got.r, expected.r, 2) << what << " at " << x << "," << y;
                EXPECT_NEAR(got.g, expected.g, 2) << what << " at " << x << "," << y;
                EXPECT_NEAR(got.b, expected.b, 2) << what << " at " << x << "," << y;
                ++compared;
            }
        }
        EXPECT_GT(compared, 0) << what;
    };
    // The 64 x 64 wall: registry().img_block1 at the top of its left column, registry().img_block2
    // below it.
    expectCopy(wall1, 576, 352, sf::Color::White, "top-left tile");
    expectCopy(wall2, 576, 384, sf::Color::White, "bottom-left tile");
    // The controlled hero is untinted; the other one carries the tint.
    expectCopy(heroRight, 200, 386, sf::Color::White, "controlled hero");
    expectCopy(registry().img_hero_left.copyToImage(), 300, 386, colorNonSelected, "other hero");
    // Seven hearts, 16 pixels apart, from x = 16 along y = 460.
    expectCopy(heart, 16, 460, sf::Color::White, "first heart");
    expectCopy(heart, 16 * 7, 460, sf::Color::White, "seventh heart");
}

TEST_F(RenderedFrame, BackgroundCoversEveryPixelWithOrWithoutViewRecord) {
    const char* levels[] = {"", "h 5000 -300\n", "v 0 0 4000 4000\n",
                            "v 0 0 4000 4000\nh 900 900\n"};
    for (const char* text : levels) {
        levelHarness play;
        play.loadText(text);
        // A colour the background never has: whatever the frame leaves undrawn shows it.
        registry().screen.clear(sf::Color::Magenta);
        play.lvl.stepCamera();
        play.lvl.draw(registry().screen);
        const sf::Image frame = capture();
        int undrawn = 0;
        for (unsigned y = 0; y < 480; ++y)
            for (unsigned x = 0; x < 640; ++x)
                undrawn += frame.getPixel(x, y) == sf::Color::Magenta;
        EXPECT_EQ(undrawn, 0) << '"' << text << '"';
    }
}

TEST_F(RenderedFrame, MissingBackgroundImageDrawsNothing) {
    const sf::Texture saved = registry().img_background;
    registry().img_background = sf::Texture();
    levelHarness play;
    play.loadText("v 0 0 640 480\n");
    registry().screen.clear(sf::Color::Magenta);
    play.lvl.stepCamera();
    play.lvl.draw(registry().screen);
    const sf::Image frame = capture();
    registry().img_background = saved;
    for (const sf::Vector2u at :
         {sf::Vector2u(0, 0), sf::Vector2u(320, 240), sf::Vector2u(639, 479)})
        EXPECT_EQ(frame.getPixel(at.x, at.y), sf::Color::Magenta) << at.x << "," << at.y;
}

// Overlapping walls cover each other in file order, whatever images they use.
TEST_F(RenderedFrame, LaterWallCoversEarlierOne) {
    const sf::Image first = registry().img_block1.copyToImage(),
                    second = registry().img_block2.copyToImage();
    struct Case {
        const char* text;
        const sf::Image* expected; // at the tile (32, 0)
    } cases[] = {
        // The long wall's second tile is registry().img_block2; the small wall is
        // registry().img_block1.
        {"v 0 0 640 480\nh 600 400\nb 0 0 64 32\nb 32 0 32 32\n", &first},
        {"v 0 0 640 480\nh 600 400\nb 32 0 32 32\nb 0 0 64 32\n", &second},
    };
    for (const Case& c : cases) {
        levelHarness play;
        play.loadText(c.text);
        play.lvl.stepCamera();
        play.lvl.draw(registry().screen);
        const sf::Image frame = capture();
        // Where the two images differ, the frame must match the expected one exactly (the wall
        // images are drawn unscaled and unsmoothed).
        int compared = 0;
        for (unsigned y = 0; y < 32; ++y) {
            for (unsigned x = 0; x < 32; ++x) {
                const sf::Color a = first.getPixel(x, y), b = second.getPixel(x, y);
                if (a == b || a.a != 255 || b.a != 255)
                    continue;
                EXPECT_EQ(frame.getPixel(32 + x, y), c.expected->getPixel(x, y))
                    << c.text << " at " << x << "," << y;
                ++compared;
            }
        }
        EXPECT_GT(compared, 10) << "the two wall images barely differ";
    }
}

// Arrows piled up in a wall go out in one draw; the picture is the one drawing each arrow's
// sprite twice, in order, paints: overlapping, turned and fading arrows included.
TEST_F(RenderedFrame, ArrowsInOneDrawPaintWhatOneByOneDrawingPaints) {
    levelHarness play;
    play.loadText("v 0 0 640 480\nh 600 400\n");
    play.lvl.stepCamera();
    play.lvl.drawCamera(registry().screen);
    const struct {
        float x, y, speedX, speedY;
        int alpha;
    } shots[] = {{100, 100, 17, 0, 255},      {104, 102, 17, 0, 255}, {110, 98, 12, 12, 160},
                 {120.5f, 107.3f, -5, 3, 90}, {100, 100, 17, 0, 255}, {300, 200, 0, -17, 40}};
    for (const auto& s : shots) {
        play.lvl.arrows.emplace_back(s.x, s.y, s.speedX, s.speedY);
        play.lvl.arrows.back().sprite.setColor(sf::Color(255, 255, 255, s.alpha));
    }
    auto paint = [&](const std::function<void()>& draw) {
        registry().screen.clear(sf::Color(60, 90, 120));
        draw();
        return capture();
    };
    const sf::Image batched = paint([&] { play.lvl.drawCreaturesAndArrows(registry().screen); });
    const sf::Image oneByOne = paint([&] {
        for (arrow& a : play.lvl.arrows) {
            a.sprite.setPosition(a.x, a.y);
            registry().screen.draw(a.sprite);
            registry().screen.draw(a.sprite);
        }
    });
    EXPECT_EQ(differingPixels(batched, oneByOne), 0);
    EXPECT_NE(batched.getPixel(95, 100), sf::Color(60, 90, 120)) << "an arrow was drawn";
}

// The background as tiles drawn one by one, blended, once per layer, equals what the frame paints:
// opaque tiles go out unblended and once however many layers ask, translucent ones are blended.
TEST_F(RenderedFrame, BackgroundPaintsWhatTilesDrawnOneByOnePaint) {
    sf::Image translucent;
    translucent.create(24, 24, sf::Color(200, 40, 90, 255));
    for (unsigned i = 0; i < 24; ++i)
        translucent.setPixel(i, (i * 7) % 24, sf::Color(10, 220, 30, 100));
    const sf::Texture saved = registry().img_background;
    const struct {
        const char* text;
        bool translucentTile;
    } cases[] = {{"v 0 0 4000 4000\nh 900 900\n", false},
                 {"v 0 0 4000 4000\nh 900 900\n", true},
                 {"v 0 0 4000 4000\nh 1700 500\nspecial 1\nspecial 1\n", false}};
    for (const auto& c : cases) {
        if (c.translucentTile)
            registry().img_background.loadFromImage(translucent);
        levelHarness play;
        play.loadText(c.text);
        play.lvl.stepCamera();
        play.lvl.drawCamera(registry().screen);
        const sf::Color under(60, 90, 120);
        registry().screen.clear(under);
        play.lvl.drawBackground(registry().screen);
        const sf::Image frame = capture();

        const int layers = std::max(1, play.lvl.treeBackgrounds());
        const sf::Texture& tile = play.lvl.treeBackgrounds() > 0 ? registry().img_arbre_texture
                                                                 : registry().img_background;
        const int period = play.lvl.treeBackgrounds() > 0 ? 340 : 24;
        const int cx = play.lvl.cameraX, cy = play.lvl.cameraY;
        registry().screen.clear(under);
        sf::Sprite one(tile);
        for (int layer = 0; layer < layers; ++layer)
            for (long long x = backgroundFirstTile(cx, period, 320); x <= cx + 319; x += period)
                for (long long y = backgroundFirstTile(cy, period, 240); y <= cy + 239;
                     y += period) {
                    one.setPosition(static_cast<float>(x), static_cast<float>(y));
                    registry().screen.draw(one);
                }
        const sf::Image oneByOne = capture();
        registry().img_background = saved;
        EXPECT_EQ(differingPixels(frame, oneByOne), 0) << c.text << c.translucentTile;
        EXPECT_NE(frame.getPixel(320, 240), under) << c.text;
    }
}

// Where opaque walls will cover it the background is not painted; with the walls drawn the frame
// is the one of a whole background: walls on and off the wall grid, stretched, partly in view.
TEST_F(RenderedFrame, WallsHideOnlyBackgroundTheyCover) {
    levelHarness play;
    // The camera rests near (900, 900): the view starts off the wall grid.
    play.loadText(
        "v 0 0 4000 4000\nh 900 900\n"
        "b 544 640 128 96\nb 700 700 32 32\nb 750 704 64 64\nb 880 750 64 64\nb 800 800 40 40\n"
        "b 1184 1088 96 64\nb 608 1024 192 32\n");
    play.lvl.stepCamera();
    play.lvl.drawCamera(registry().screen);
    const sf::Color under(255, 0, 255);
    const int cx = play.lvl.cameraX, cy = play.lvl.cameraY;
    ASSERT_NE((cx - 320) % 32, 0);

    registry().screen.clear(under);
    play.lvl.drawBackground(registry().screen);
    // Under the wall on the grid nothing was painted; beside it, the background was.
    EXPECT_EQ(capture().getPixel(600 - (cx - 320), 700 - (cy - 240)), under);
    EXPECT_NE(capture().getPixel(40, 300), under);
    play.lvl.drawBlocks(registry().screen);
    const sf::Image frame = capture();

    registry().screen.clear(under);
    sf::Sprite one(registry().img_background);
    for (long long x = backgroundFirstTile(cx, 24, 320); x <= cx + 319; x += 24)
        for (long long y = backgroundFirstTile(cy, 24, 240); y <= cy + 239; y += 24) {
            one.setPosition(static_cast<float>(x), static_cast<float>(y));
            registry().screen.draw(one);
        }
    play.lvl.drawBlocks(registry().screen);
    EXPECT_EQ(differingPixels(frame, capture()), 0);
}

// An opaque picture behind everything (the ending's sky) hides the background tiles under it and
// goes out unblended; with the decorations drawn the frame is the one of a whole background with
// every picture blended over it, whether the picture sits on the wall grid or off it.
TEST_F(RenderedFrame, OpaqueDecorationsHideTheBackgroundUnderThem) {
    ASSERT_TRUE(isOpaque(registry().img_arbreDecorsEndBack2));
    ASSERT_FALSE(isOpaque(registry().img_arbreDecorsEndBack1));
    const sf::Color under(255, 0, 255);
    for (const char* sky : {"d0 300 100 30\n", "d0 317 -45 30\n"}) {
        levelHarness play;
        play.loadText(std::string("v 0 0 1280 960\nh 600 400\n") + sky + "d0 300 100 29\n");
        play.lvl.stepCamera();
        play.lvl.drawCamera(registry().screen);
        const int cx = play.lvl.cameraX, cy = play.lvl.cameraY;
        const int skyX = play.lvl.backDecors[0].opaqueArea().left;
        const int skyY = play.lvl.backDecors[0].opaqueArea().top;
        ASSERT_EQ(play.lvl.backDecors[0].opaqueArea().width, 640) << sky;
        EXPECT_EQ(play.lvl.backDecors[1].opaqueArea().width, 0) << "translucent";

        registry().screen.clear(under);
        play.lvl.drawBackground(registry().screen);
        EXPECT_EQ(capture().getPixel(skyX + 100 - (cx - 320), skyY + 300 - (cy - 240)), under)
            << sky;
        play.lvl.drawBackDecors(registry().screen);
        const sf::Image frame = capture();

        registry().screen.clear(under);
        sf::Sprite one(registry().img_background);
        for (long long x = backgroundFirstTile(cx, 24, 320); x <= cx + 319; x += 24)
            for (long long y = backgroundFirstTile(cy, 24, 240); y <= cy + 239; y += 24) {
                one.setPosition(static_cast<float>(x), static_cast<float>(y));
                registry().screen.draw(one);
            }
        for (const decor& d : play.lvl.backDecors)
            registry().screen.draw(d.sprite);
        EXPECT_EQ(differingPixels(frame, capture()), 0) << sky;
    }
}

// Walls of opaque images go out without blending; the picture is the one blending each wall's
// sprite in order paints, over any background. A batch holding a translucent image blends all.
TEST_F(RenderedFrame, WallBatchPaintsWhatSpritesOneByOnePaint) {
    // The game's images live as long as the program, and the caches of what images hold go by
    // the texture: so do these.
    static sf::Texture translucent;
    sf::Image seeThrough;
    seeThrough.create(32, 32, sf::Color(200, 40, 90, 120));
    seeThrough.setPixel(5, 7, sf::Color(10, 250, 30, 0));
    ASSERT_TRUE(translucent.loadFromImage(seeThrough));
    ASSERT_TRUE(isOpaque(registry().img_block1) && isOpaque(registry().img_block2) &&
                isOpaque(registry().img_block3));
    struct wall {
        const sf::Texture* image;
        sf::Vector2f position, scale;
    };
    const std::vector<wall> opaque{{&registry().img_block1, {10, 20}, {1, 1}},
                                   {&registry().img_block2, {30, 30}, {2.5f, 1}},
                                   {&registry().img_block3, {100.5f, 60}, {1, 3}},
                                   {&registry().img_block1, {40, 50}, {1, 1}}};
    std::vector<wall> mixed = opaque;
    mixed.insert(mixed.begin() + 2, {&translucent, {20, 40}, {2, 2}});
    for (const std::vector<wall>* walls :
         {&opaque, static_cast<const std::vector<wall>*>(&mixed)}) {
        // A background of every colour, so that a wall that blended where it should replace,
        // or the reverse, shows.
        sf::Image noise;
        noise.create(200, 200);
        for (unsigned y = 0; y < 200; ++y)
            for (unsigned x = 0; x < 200; ++x)
                noise.setPixel(x, y, sf::Color(x * 7 % 256, y * 13 % 256, (x + y) * 5 % 256));
        static sf::Texture under;
        ASSERT_TRUE(under.loadFromImage(noise));
        registry().screen.setView(registry().screen.getDefaultView());
        registry().screen.clear();
        registry().screen.draw(sf::Sprite(under));
        wallBatch batch;
        for (const wall& w : *walls)
            batch.add(*w.image, w.position, w.scale);
        batch.draw(registry().screen);
        const sf::Image batched = capture();

        registry().screen.clear();
        registry().screen.draw(sf::Sprite(under));
        for (const wall& w : *walls) {
            sf::Sprite one(*w.image);
            one.setPosition(w.position);
            one.setScale(w.scale);
            registry().screen.draw(one);
        }
        EXPECT_EQ(differingPixels(batched, capture()), 0) << walls->size() << " walls";
    }
}

// Far into a wall of 10,000 x 10,000 tiles, the tiles in view follow the wall's pattern.
TEST_F(RenderedFrame, HugeWallShowsItsTilesInView) {
    const sf::Image images[] = {
        registry().img_block1.copyToImage(), registry().img_block2.copyToImage(),
        registry().img_block3.copyToImage(), registry().img_block3.copyToImage()};
    levelHarness play;
    play.loadText("v 0 0 320000 320000\nb 0 0 320000 320000\n");
    play.lvl.cameraX = 100016; // window (0, 0) is world (99696, 99760)
    play.lvl.cameraY = 100000;
    play.lvl.draw(registry().screen);
    const sf::Image frame = capture();
    for (int row = 3118; row < 3122; ++row) {
        const int column = 3116; // world x 99712, window x 16
        const sf::Image& tile = images[(column * 10000LL + row) % 4];
        const int left = column * 32 - 99696, top = row * 32 - 99760;
        int differing = 0;
        for (unsigned y = 0; y < 32; y += 2)
            for (unsigned x = 0; x < 32; x += 2) {
                const sf::Color want = tile.getPixel(x, y), got = frame.getPixel(left + x, top + y);
                differing += std::abs(got.r - want.r) > 2 || std::abs(got.g - want.g) > 2 ||
                             std::abs(got.b - want.b) > 2;
            }
        EXPECT_EQ(differing, 0) << "tile row " << row;
    }
}

// A spike drawn back into its wall is hidden there, so that an open gate looks open; slid out
// it shows. Spikes lying under a crate are hidden by it.
TEST_F(RenderedFrame, SpikesHideInTheirWallAndUnderStones) {
    const std::string room = "v 0 0 640 480\nh 100 386\nb 0 0 640 384\nb 0 416 640 64\n";
    const struct {
        const char* spike; // one spike, hanging from the wall or standing in the floor
        const char* more;
        int extension;
        bool hidden;
    } cases[] = {
        {"pic 320 351 270 1 0\n", "", 0, true},           // an open gate
        {"pic 320 351 270 1 0\n", "", 16, false},         // opening or shutting
        {"pic 320 351 270 1 0\n", "", 32, false},         // shut
        {"pic 316 448 90 0 3\n", "m 300 416\n", 0, true}, // under a crate
    };
    for (const auto& c : cases) {
        levelHarness without;
        without.loadText(room + c.more);
        without.lvl.stepCamera();
        without.lvl.draw(registry().screen);
        const sf::Image bare = capture();

        levelHarness play;
        play.loadText(room + c.more + c.spike);
        ASSERT_EQ(play.lvl.pics.size(), 1u);
        play.lvl.pics[0].extension = c.extension;
        play.lvl.stepCamera();
        play.lvl.draw(registry().screen);
        const int differing = differingPixels(capture(), bare);
        if (c.hidden)
            EXPECT_EQ(differing, 0) << c.spike << c.extension;
        else
            EXPECT_GT(differing, 50) << c.spike << c.extension;
    }
}

} // namespace
