#include "common/levelPlay.h"
#include "level/parsing.h"
#include "level_harness.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Every shipped level is proven completable by a recorded run kept beside the tests, replayed as
// `levelplay --replay --headless` does.
TEST(ShippedLevels, EveryLevelIsCompletedByItsRecordedRun) {
    const std::vector<std::string> levels = levelListLoader();
    ASSERT_FALSE(levels.empty()) << "lvl/LevelList is missing from the game folder";
    for (const std::string& path : levels) {
        const std::string name = path.substr(path.find('/') + 1);
        std::string error;
        const std::vector<input::scriptedFrame> run =
            readRun(std::string(LUMENHALL_SOURCE_DIR) + "/tests/runs/" + name + ".txt", error);
        ASSERT_EQ(error, "") << name;
        // The headless replay of levelplay: no window, no display.
        std::string heroes;
        const playOutcome outcome = replayHeadless(path, run, heroes);
        EXPECT_TRUE(outcome.completed) << outcomeLine(name, outcome, heroes);
    }
}

} // namespace
