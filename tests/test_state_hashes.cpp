#include "level/parsing.h"
#include "level_harness.h"
#include "state_hash.h"

#include "shell/ressources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr int hashEvery = 10; // frames

std::uint64_t pictureHash() {
    sf::Texture t;
    const sf::RenderWindow& screen = registry().screen;
    t.create(registry().screen.getSize().x, registry().screen.getSize().y);
    t.update(registry().screen);
    const sf::Image i = t.copyToImage();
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
        if (play.drawing)
            ensureWindow();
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
                if (pictures)
                    pictures << name << ' ' << frame << ' ' << pictureHash() << '\n';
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

} // namespace
