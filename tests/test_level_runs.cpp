#include "common/levelPlay.h"
#include "common/patterns.h"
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

// A puzzle room asks for thought: none after the first three (which teach the keys) falls to a
// minute of any simple pattern a player tries first. The ending asks nothing: Space closes it.
TEST(ShippedLevels, NoSimplePatternCompletesAPuzzleRoom) {
    const std::vector<std::string> levels = levelListLoader();
    ASSERT_GT(levels.size(), 3u);
    const std::vector<patterns::pattern> tries = patterns::simplePatterns();
    for (std::size_t n = 3; n < levels.size(); ++n) {
        if (levels[n] == "lvl/LevelEnd")
            continue;
        for (const patterns::pattern& p : tries) {
            std::string heroes;
            const playOutcome outcome = replayHeadless(levels[n], p.frames, heroes);
            EXPECT_FALSE(outcome.completed) << levels[n] << " falls to \"" << p.name << "\" after "
                                            << outcome.frames << " frames";
        }
    }
}

} // namespace
