#include "level/parsing.h"
#include "level_harness.h"
#include "state_hash.h"

#include "shell/ressources.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr int hashEvery = 10; // frames

// Every 50th frame is also kept as a picture when LUMENHALL_PICTURE_DIR names a folder.
std::uint64_t pictureHash(const std::string& name, int frame) {
    sf::Texture t;
    const sf::RenderWindow& window = registry().screen;
    t.create(window.getSize().x, window.getSize().y);
    t.update(window);
    const sf::Image i = t.copyToImage();
    if (const char* dir = std::getenv("LUMENHALL_PICTURE_DIR"); dir && frame % 50 == 0)
        i.saveToFile(std::string(dir) + "/" + name + "-" + std::to_string(frame) + ".png");
    std::uint64_t h = 14695981039346656037ull;
    const sf::Uint8* p = i.getPixelsPtr();
    for (std::size_t k = 0; k < std::size_t(i.getSize().x) * i.getSize().y * 4; ++k) {
        h ^= p[k];
        h *= 1099511628211ull;
    }
    return h;
}

const std::string tablePath = std::string(LUMENHALL_SOURCE_DIR) + "/tests/runs/stateHashes.txt";

// Replays every shipped run and fingerprints the level's state every tenth frame. The table
// was taken from the game as it plays; a change of any rule shows up as the first frame whose
// fingerprint differs. LUMENHALL_WRITE_STATE_HASHES=FILE writes a new table instead (after a
// change meant to change play), and LUMENHALL_PICTURE_HASHES=FILE fingerprints the drawn frames
// too, to compare pictures before and after a change of the drawing.
TEST(ShippedLevels, RunsKeepTheirStateFrameByFrame) {
    const std::vector<std::string> levels = levelListLoader();
    ASSERT_FALSE(levels.empty());
    std::ostringstream table;
    std::ofstream pictures;
    bool loaded = false;
    if (const char* out = std::getenv("LUMENHALL_PICTURE_HASHES"))
        pictures.open(out);
    for (const std::string& path : levels) {
        const std::string name = path.substr(path.find('/') + 1);
        std::string error;
        const std::vector<input::scriptedFrame> run =
            readRun(std::string(LUMENHALL_SOURCE_DIR) + "/tests/runs/" + name + ".txt", error);
        ASSERT_EQ(error, "") << name;
        levelHarness play;
        // Drawing changes nothing, so the pictures are only taken when asked for.
        play.drawing = pictures.is_open();
        if (play.drawing) {
            ensureWindow();
            if (!loaded)
                initRessource();
            loaded = true;
        }
        std::srand(1); // creepers take their first step from the random sequence
        play.loadFile(path);
        for (const input::scriptedFrame& f : run)
            play.script.source.push(f);
        int frame = 0;
        while (play.script.source.remaining() > 0 && !play.lvl.completed && !play.lvl.restart &&
               !play.lvl.quit) {
            play.step();
            ++frame;
            if (frame % hashEvery == 0) {
                table << name << ' ' << frame << ' ' << stateHash(play.lvl) << '\n';
                if (pictures.is_open())
                    pictures << name << ' ' << frame << ' ' << pictureHash(name, frame) << '\n';
            }
        }
        table << name << " end " << frame << ' ' << play.lvl.completed << ' ' << stateHash(play.lvl)
              << '\n';
    }
    if (const char* out = std::getenv("LUMENHALL_WRITE_STATE_HASHES")) {
        std::ofstream(out) << table.str();
        return;
    }
    std::ifstream expectedFile(tablePath);
    ASSERT_TRUE(expectedFile) << tablePath;
    std::istringstream actual(table.str());
    std::string want, got;
    int line = 0;
    while (std::getline(expectedFile, want)) {
        ++line;
        std::getline(actual, got);
        ASSERT_EQ(got, want) << "first difference at line " << line << " of " << tablePath;
    }
    EXPECT_FALSE(std::getline(actual, got)) << "more frames than the table: " << got;
}

// Drawing reads the level and nothing else: drawn twice, a frame of every shipped level is the
// same picture and leaves the level as it was, sprites and particles included.
TEST(Drawing, TwiceOnAFrameOfEveryShippedLevelChangesNothing) {
    ensureWindow();
    initRessource();
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(640, 480));
    auto paint = [&](const level& l) {
        target.clear(sf::Color::Magenta);
        l.draw(target);
        target.display();
        return target.getTexture().copyToImage();
    };
    for (const std::string& path : levelListLoader()) {
        const std::string name = path.substr(path.find('/') + 1);
        std::string error;
        const std::vector<input::scriptedFrame> run =
            readRun(std::string(LUMENHALL_SOURCE_DIR) + "/tests/runs/" + name + ".txt", error);
        ASSERT_EQ(error, "") << name;
        levelHarness play;
        play.loadFile(path);
        for (const input::scriptedFrame& f : run)
            play.script.source.push(f);
        int frame = 0;
        for (int at : {1, 45, 150}) {
            while (frame < at && play.script.source.remaining() > 0 && !play.lvl.completed) {
                play.step();
                ++frame;
            }
            const std::uint64_t before = fullHash(play.lvl);
            const sf::Image first = paint(play.lvl);
            EXPECT_EQ(fullHash(play.lvl), before) << name << " frame " << frame;
            const sf::Image second = paint(play.lvl);
            EXPECT_EQ(fullHash(play.lvl), before) << name << " frame " << frame;
            EXPECT_EQ(differingPixels(first, second), 0) << name << " frame " << frame;
        }
    }
}

} // namespace
