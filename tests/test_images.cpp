// The game's pictures: every registry path is drawn by the build, with the sizes and anchor points
// the drawing code relies on; tiles repeat without seams; the generator always draws the same
// bytes; and the registry loads what is there and reports what is not.

#include "shell/ressources.h"
#include "test_support.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path gameDir = LUMENHALL_GAME_DIR;

sf::Image load(const std::string& path) {
    sf::Image image;
    // A missing file fails here; the blank stand-in keeps the pixel reads that follow in range.
    if (!image.loadFromFile((gameDir / path).string())) {
        ADD_FAILURE() << path << " did not load";
        image.create(512, 512, sf::Color::Transparent);
    }
    return image;
}

int brightness(sf::Color c) {
    return (c.r + c.g + c.b) / 3;
}

bool opaque(const sf::Image& image, int x, int y) {
    return image.getPixel(x, y).a > 128;
}

// Mean difference (0..255 per channel) between a line of pixels of one image and of another:
// column `a` of A against column `b` of B, or rows when `rows` is set.
double lineGap(const sf::Image& A, int a, const sf::Image& B, int b, bool rows) {
    int n = rows ? A.getSize().x : A.getSize().y;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        sf::Color p = rows ? A.getPixel(i, a) : A.getPixel(a, i);
        sf::Color q = rows ? B.getPixel(i, b) : B.getPixel(b, i);
        sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3.0;
    }
    return sum / n;
}

// The largest and the mean difference between neighbouring lines inside the image.
std::pair<double, double> innerGaps(const sf::Image& image, bool rows) {
    int n = rows ? image.getSize().y : image.getSize().x;
    double largest = 0, sum = 0;
    for (int i = 0; i + 1 < n; ++i) {
        double g = lineGap(image, i, image, i + 1, rows);
        largest = std::max(largest, g);
        sum += g;
    }
    return {largest, sum / (n - 1)};
}

TEST(Images, EveryRegistryPathIsDrawnAndLoads) {
    ASSERT_EQ(imageTable().size(), 78u);
    for (const imageEntry& entry : imageTable()) {
        ASSERT_TRUE(fs::exists(gameDir / entry.path)) << entry.path;
        sf::Image image = load(entry.path);
        EXPECT_GT(image.getSize().x, 0u) << entry.path;
        EXPECT_GT(image.getSize().y, 0u) << entry.path;
    }
}

TEST(Images, SizesTheDrawingCodeReliesOn) {
    const struct {
        const char* path;
        unsigned w, h;
    } sizes[] = {
        {"img/img_block1.png", 32, 32},
        {"img/img_block2.png", 32, 32},
        {"img/img_block3.png", 32, 32},
        {"img/img_block4.png", 32, 32},
        {"img/img_hero_left.png", 30, 30},
        {"img/img_hero_right.png", 30, 30},
        {"img/img_background.jpg", 24, 24},
        {"img/img_arbre_texture.png", 340, 340},
        {"img/img_turret.png", 24, 7},
        {"img/img_miroir.png", 32, 8},
        {"img/img_glass.png", 32, 32},
        {"img/img_cloneur.png", 32, 32},
        {"img/electricitySupport.png", 16, 16},
        {"img/img_creeper.png", 16, 32},
        {"img/img_arrow.png", 24, 16},
        {"img/img_arrowLauncher.png", 32, 32},
        {"img/img_pic.png", 32, 16},
        {"img/img_button1.png", 16, 16},
        {"img/img_button2.png", 16, 16},
        {"img/img_button3.png", 16, 16},
        {"img/img_button4.png", 16, 16},
        {"img/img_coeur.png", 14, 14},
        {"img/img_particule_etincelles.png", 7, 12},
        {"img/img_particule_fire.png", 16, 16},
        {"img/img_particule_explosion.png", 32, 32},
        {"img/img_particule_pixel.png", 3, 3},
        {"img/img_particule_arrow.png", 7, 7},
        {"img/img_particule_p.png", 32, 8},
        {"img/img_accueil.png", 640, 480},
        {"img/newGame.png", 300, 64},
        {"img/deleteButton.png", 24, 24},
        {"img/img_frenchFlag.png", 128, 64},
        {"img/img_englishFlag.png", 128, 64},
        {"img/img_deutschFlag.png", 128, 64},
        {"img/cadreInput.png", 320, 64},
        {"img/img_space.png", 128, 36},
        {"img/img_credit.png", 320, 480},
        {"img/img_sapin.png", 120, 180},
        {"img/img_sapin_bras.png", 48, 18},
        {"img/img_pipe.png", 38, 96},
        {"img/img_pincette.png", 34, 312},
        {"img/decors/endBack2.png", 640, 480},
        {"img/img_crate.png", 32, 32},
        {"img/img_fallingBlock.png", 32, 32},
        {"img/img_plate.png", 32, 8},
        {"img/img_plateDown.png", 32, 8},
    };
    for (const auto& s : sizes) {
        sf::Image image = load(s.path);
        EXPECT_EQ(image.getSize(), sf::Vector2u(s.w, s.h)) << s.path;
    }
    EXPECT_EQ(load("img/img_arbre.png").getSize(), load("img/img_arbre_white.png").getSize());
}

TEST(Images, AnchorPointsSitOnTheShapes) {
    // The turret turns about (10, 3) and its barrel runs along +x from there.
    sf::Image turret = load("img/img_turret.png");
    EXPECT_TRUE(opaque(turret, 10, 3));
    for (int x = 10; x < 23; ++x)
        EXPECT_TRUE(opaque(turret, x, 3)) << "barrel at x " << x;
    EXPECT_FALSE(opaque(turret, 23, 0));
    EXPECT_FALSE(opaque(turret, 23, 6));

    // The arrow's tip is the middle of its right edge.
    sf::Image arrow = load("img/img_arrow.png");
    EXPECT_TRUE(opaque(arrow, 23, 7) && opaque(arrow, 23, 8));
    EXPECT_FALSE(opaque(arrow, 23, 4) || opaque(arrow, 23, 11));

    // The spike stands on x = 0 across its height and points at (32, 8).
    sf::Image spike = load("img/img_pic.png");
    for (int y = 2; y < 14; ++y)
        EXPECT_TRUE(opaque(spike, 0, y)) << "base at y " << y;
    EXPECT_TRUE(opaque(spike, 28, 7) && opaque(spike, 28, 8));
    EXPECT_GT(spike.getPixel(31, 7).a + spike.getPixel(31, 8).a, 0);
    EXPECT_FALSE(opaque(spike, 28, 2) || opaque(spike, 28, 13));

    // The mirror reflects along y = 4: the silvered rows are either side of it.
    sf::Image mirror = load("img/img_miroir.png");
    for (int x = 1; x < 31; ++x) {
        EXPECT_GT(brightness(mirror.getPixel(x, 3)), 180) << x;
        EXPECT_FALSE(opaque(mirror, x, 0) || opaque(mirror, x, 7)) << x;
    }

    // The creeper's head is the top row, centred on x = 8; its feet are the bottom rows.
    sf::Image creeper = load("img/img_creeper.png");
    int first = 16, last = -1;
    for (int x = 0; x < 16; ++x)
        if (opaque(creeper, x, 0))
            first = std::min(first, x), last = std::max(last, x);
    ASSERT_LE(first, last);
    EXPECT_NEAR((first + last + 1) / 2.0, 8, 1);
    EXPECT_TRUE(opaque(creeper, 4, 31) || opaque(creeper, 11, 31));

    // The pincers' claws reach down both sides of a hero drawn at (4, 280), 25 by 30 pixels.
    sf::Image pincers = load("img/img_pincette.png");
    bool left = false, right = false;
    for (int y = 285; y < 305; ++y) {
        for (int x = 0; x < 4; ++x)
            left = left || opaque(pincers, x, y);
        for (int x = 30; x < 34; ++x)
            right = right || opaque(pincers, x, y);
    }
    EXPECT_TRUE(left && right);

    // The arc terminal is centred in its square.
    sf::Image terminal = load("img/electricitySupport.png");
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            double a = terminal.getPixel(x, y).a;
            sx += a * (x + 0.5), sy += a * (y + 0.5), n += a;
        }
    EXPECT_NEAR(sx / n, 8, 0.5);
    EXPECT_NEAR(sy / n, 8, 0.5);
}

TEST(Images, HeroesFaceTheirWayAndButtonsLightUp) {
    // The eyes are the darkest pixels of the upper half: left of centre on the left-facing hero.
    auto eyesX = [](const sf::Image& hero) {
        double sum = 0, n = 0;
        for (int y = 4; y < 15; ++y)
            for (int x = 3; x < 27; ++x)
                if (brightness(hero.getPixel(x, y)) < 60)
                    sum += x, ++n;
        return n > 0 ? sum / n : 15.0;
    };
    EXPECT_LT(eyesX(load("img/img_hero_left.png")), 13);
    EXPECT_GT(eyesX(load("img/img_hero_right.png")), 16);

    int previous = -1;
    for (int i = 1; i <= 4; ++i) {
        sf::Image button = load("img/img_button" + std::to_string(i) + ".png");
        int centre = brightness(button.getPixel(8, 8));
        EXPECT_GT(centre, previous) << "button " << i;
        previous = centre;
    }
}

TEST(Images, AdditiveParticlesAreBlackOutsideTheirShape) {
    for (const char* path : {"img/img_particule_etincelles.png", "img/img_particule_fire.png",
                             "img/img_particule_explosion.png", "img/img_particule_p.png",
                             "img/img_arbre_white.png"}) {
        sf::Image image = load(path);
        unsigned w = image.getSize().x, h = image.getSize().y;
        for (sf::Vector2u corner : {sf::Vector2u(0, 0), sf::Vector2u(w - 1, 0),
                                    sf::Vector2u(0, h - 1), sf::Vector2u(w - 1, h - 1)}) {
            sf::Color c = image.getPixel(corner.x, corner.y);
            EXPECT_LE(std::max({c.r, c.g, c.b}), 3)
                << path << " corner " << corner.x << "," << corner.y;
        }
        int brightest = 0;
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x)
                brightest = std::max(brightest, brightness(image.getPixel(x, y)));
        EXPECT_GT(brightest, 200) << path;
    }
    // Dust takes the colour of the fir's pixels through its tint, so it is white.
    EXPECT_EQ(load("img/img_particule_pixel.png").getPixel(1, 1), sf::Color::White);
}

// The scenery is drawn the way the sprites are: every pixel fully in or fully out (the opening's
// light adds one fixed opacity for its pool of light), a handful of palette colours instead of
// gradients, and an ink outline round the shapes that stand alone.
TEST(Images, SceneryHasHardEdgesFewColoursAndInkOutlines) {
    const int mostColours = 48; // the palette and the halfway tones of its sky and stone ramps
    const struct {
        const char* path;
        int alphaLevels;
        bool outlined;
    } pictures[] = {
        {"img/img_oeil.png", 2, true},
        {"img/img_trou.png", 2, true},
        {"img/img_couchetrou.png", 2, false},
        {"img/img_ouvertureEffect.png", 3, false},
        {"img/img_accueil.png", 1, false},
        {"img/img_credit.png", 1, false},
        {"img/decors/arbreDecorsFront.png", 2, false},
        {"img/decors/arbreDecorsBack.png", 2, false},
        {"img/decors/arbreDecors2Front.png", 2, false},
        {"img/decors/arbreDecors2Back.png", 2, false},
        {"img/decors/arbreDecors3Front.png", 2, false},
        {"img/decors/arbreDecors4Back.png", 2, false},
        {"img/decors/arbreDecors4Front.png", 2, false},
        {"img/decors/arbreDecors5Front.png", 2, false},
        {"img/decors/arbreDecors6Front.png", 2, false},
        {"img/decors/arbreDecorsBossFront.png", 2, false},
        {"img/decors/endFront.png", 2, false},
        {"img/img_crate.png", 1, true},
        {"img/img_fallingBlock.png", 2, true},
        {"img/img_plate.png", 2, false},
        {"img/img_plateDown.png", 2, false},
    };
    for (const auto& picture : pictures) {
        sf::Image image = load(picture.path);
        const int w = int(image.getSize().x), h = int(image.getSize().y);
        std::set<int> alphas;
        std::set<uint32_t> colours;
        int unoutlined = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                sf::Color c = image.getPixel(x, y);
                alphas.insert(c.a);
                if (c.a != 255)
                    continue;
                colours.insert(c.toInteger());
                auto clear = [&](int px, int py) {
                    return px < 0 || py < 0 || px >= w || py >= h || image.getPixel(px, py).a == 0;
                };
                const bool edge =
                    clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1);
                if (picture.outlined && edge && brightness(c) > 24)
                    ++unoutlined;
            }
        EXPECT_LE(int(alphas.size()), picture.alphaLevels) << picture.path;
        EXPECT_LE(int(colours.size()), mostColours) << picture.path;
        EXPECT_EQ(unoutlined, 0) << picture.path << ": edge pixels that are not ink";
    }
}

TEST(Images, TilesRepeatWithoutSeams) {
    // Walls run the tiles 1, 2, 3, 3 down each column and on into the next, so any tile may
    // meet any other on every side: each must meet the others as it meets itself.
    sf::Image tiles[3] = {load("img/img_block1.png"), load("img/img_block2.png"),
                          load("img/img_block3.png")};
    for (bool rows : {false, true}) {
        for (int a = 0; a < 3; ++a) {
            double self = lineGap(tiles[a], 31, tiles[a], 0, rows);
            EXPECT_LE(self, innerGaps(tiles[a], rows).first) << "tile " << a + 1;
            for (int b = 0; b < 3; ++b) {
                EXPECT_LE(lineGap(tiles[b], 0, tiles[a], 0, rows), 4)
                    << "tiles " << a + 1 << " and " << b + 1 << (rows ? " rows" : " columns");
                EXPECT_LE(lineGap(tiles[b], 31, tiles[a], 31, rows), 4)
                    << "tiles " << a + 1 << " and " << b + 1 << (rows ? " rows" : " columns");
            }
        }
    }
    // The backdrop and the bark repeat themselves: the seam is no harsher than the inside.
    for (const char* path : {"img/img_background.jpg", "img/img_arbre_texture.png"}) {
        sf::Image image = load(path);
        for (bool rows : {false, true}) {
            int last = (rows ? image.getSize().y : image.getSize().x) - 1;
            auto [largest, mean] = innerGaps(image, rows);
            double seam = lineGap(image, last, image, 0, rows);
            EXPECT_LE(seam, 1.5 * mean + 3) << path << (rows ? " rows" : " columns");
            EXPECT_LE(seam, largest) << path << (rows ? " rows" : " columns");
        }
    }
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(Images, GeneratorDrawsTheSameBytesEveryTime) {
    const fs::path generator = gameDir / ".." / "tools" / "imggen" / "imggen";
    const fs::path list = fs::path(LUMENHALL_SOURCE_DIR) / "tools" / "imggen" / "images.txt";
    if (!fs::exists(generator))
        GTEST_SKIP() << "no generator in this build";
    scratchDir scratch;
    std::string command = "\"" + generator.string() + "\" \"" + list.string() + "\" \"" +
                          scratch.path().string() + "\" > generator.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << scratch.read("generator.log");
    for (const imageEntry& entry : imageTable())
        EXPECT_TRUE(bytesOf(scratch.path() / entry.path) == bytesOf(gameDir / entry.path))
            << entry.path;
}

// Captures what the media library writes on its error stream.
class errorCapture {
  public:
    errorCapture() : previous(sf::err().rdbuf(text.rdbuf())) {}
    ~errorCapture() { sf::err().rdbuf(previous); }
    std::string str() const { return text.str(); }

  private:
    std::ostringstream text;
    std::streambuf* previous;
};

TEST(Ressources, ReloadsEveryFileAndReportsAMissingOne) {
    {
        scratchDir scratch;
        for (const char* folder : {"img", "snd"})
            if (fs::exists(gameDir / folder))
                fs::copy(gameDir / folder, scratch.path() / folder, fs::copy_options::recursive);
        initRessource();
        ASSERT_EQ(registry().img_coeur.getSize(), sf::Vector2u(14, 14));

        // The second load goes into the same globals: the missing heart is now empty.
        fs::remove(scratch.path() / "img/img_coeur.png");
        errorCapture errors;
        initRessource();
        EXPECT_EQ(registry().img_coeur.getSize(), sf::Vector2u(0, 0));
        EXPECT_NE(errors.str().find("img/img_coeur.png"), std::string::npos) << errors.str();
        for (const imageEntry& entry : imageTable()) {
            if (entry.texture == &registry().img_coeur)
                continue;
            EXPECT_GT(entry.texture->getSize().x, 0u) << entry.path;
            EXPECT_EQ(errors.str().find(entry.path), std::string::npos) << entry.path;
        }
    }
    // Leave the registry as the game folder has it for the tests that follow.
    fs::path here = fs::current_path();
    fs::current_path(gameDir);
    initRessource();
    fs::current_path(here);
}

TEST(Ressources, SmoothingFollowsTheTableAndTheFirKeepsItsPixels) {
    fs::path here = fs::current_path();
    fs::current_path(gameDir);
    initRessource();
    fs::current_path(here);
    for (const imageEntry& entry : imageTable())
        EXPECT_EQ(entry.texture->isSmooth(), entry.smooth != smoothing::off) << entry.path;
    ASSERT_EQ(registry().img_sapin_pixels.getSize(), registry().img_sapin.getSize());
    sf::Image file = load("img/img_sapin.png");
    int visible = 0;
    for (unsigned y = 0; y < file.getSize().y; ++y)
        for (unsigned x = 0; x < file.getSize().x; ++x) {
            ASSERT_EQ(registry().img_sapin_pixels.getPixel(x, y), file.getPixel(x, y))
                << x << "," << y;
            visible += file.getPixel(x, y).a > 10;
        }
    EXPECT_GT(visible, 120 * 180 / 4);
}

} // namespace
