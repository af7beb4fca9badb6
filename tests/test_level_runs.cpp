#include "level/parsing.h"
#include "level_harness.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Every shipped level is proven completable by a recorded run kept beside the tests.
TEST(ShippedLevels, EveryLevelIsCompletedByItsRecordedRun) {
    const std::vector<std::string> levels = levelListLoader();
    ASSERT_FALSE(levels.empty()) << "lvl/LevelList is missing from the game folder";
    ensureWindow();
    for (const std::string& path : levels) {
        const std::string name = path.substr(path.find('/') + 1);
        std::string error;
        const std::vector<input::scriptedFrame> run =
            readRun(std::string(LUMENHALL_SOURCE_DIR) + "/tests/runs/" + name + ".txt", error);
        ASSERT_EQ(error, "") << name;
        levelHarness play;
        play.drawing = true; // the drawing pass runs behaviour too
        play.loadFile(path);
        const int frame = play.playRun(run);
        std::ostringstream where;
        for (const hero& h : play.lvl.heroes)
            where << " (" << h.x << ", " << h.y << ")";
        EXPECT_TRUE(play.lvl.completed)
            << name << " not completed after " << frame << " frames; heroes at" << where.str();
        EXPECT_FALSE(play.lvl.restart || play.lvl.quit) << name;
    }
}

} // namespace
