#include "common/levelPlay.h"
#include "common/patterns.h"
#include "level/parsing.h"
#include "level_harness.h"

#include "level/level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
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

// A ghost wall the controlled hero lands on must have been readable where it jumped from: at
// least a third opaque, or showing its dashed rim. Checked along every shipped run.
TEST(ShippedLevels, GhostStepsShowWhereTheHeroJumpsFromInTheRuns) {
    const int thirdOpaque = 85;
    int landings = 0;
    for (const std::string& path : levelListLoader()) {
        const std::string name = path.substr(path.find('/') + 1);
        std::string error;
        const std::vector<input::scriptedFrame> run =
            readRun(std::string(LUMENHALL_SOURCE_DIR) + "/tests/runs/" + name + ".txt", error);
        ASSERT_EQ(error, "") << name;
        input::scriptedSource keys(std::deque<input::scriptedFrame>(run.begin(), run.end()));
        input::source& before = input::active();
        input::setSource(&keys);
        int frame = 0, idle = 0, controlled = -1;
        bool wasStanding = false;
        float lastY = 0;
        int takeoffGhost = -1; // the ghost wall stood on at take-off, if any
        hero takeoff;
        playLevel(path, false, [&](const level& l) {
            ++frame;
            if (l.heroes.empty() || l.invisibleBlocks.empty())
                return !keys.exhausted() || ++idle <= 30;
            const hero& h = l.heroes[l.currentHero];
            if (l.currentHero != controlled) {
                controlled = l.currentHero;
                wasStanding = false;
                takeoffGhost = -1;
                lastY = h.y;
            }
            const bool standing = h.speedY == 0 && h.y == lastY;
            lastY = h.y;
            int ghost = -1;
            for (std::size_t i = 0; i < l.invisibleBlocks.size(); ++i) {
                const rectangle& g = l.invisibleBlocks[i].rect;
                if (std::fabs(h.rect.y2 + 1 - g.y1) < 1 && h.rect.x2 >= g.x1 && h.rect.x1 <= g.x2)
                    ghost = static_cast<int>(i);
            }
            if (standing) {
                if (!wasStanding && ghost >= 0 && ghost != takeoffGhost && frame > 1) {
                    ++landings;
                    const invisibleBlock& g = l.invisibleBlocks[ghost];
                    const float d = g.distanceTo(takeoff);
                    EXPECT_TRUE(invisibleBlock::opacityAt(d) >= thirdOpaque ||
                                invisibleBlock::cueAt(d))
                        << name << ": frame " << frame << ", ghost wall " << ghost
                        << " jumped to from " << d << " pixels, opacity "
                        << invisibleBlock::opacityAt(d);
                }
                takeoff = h;
                takeoffGhost = ghost;
            }
            wasStanding = standing;
            return !keys.exhausted() || ++idle <= 30;
        });
        input::setSource(&before);
    }
    // The campaign does ask for jumps onto ghost walls; a test that found none checked nothing.
    EXPECT_GT(landings, 0);
}

} // namespace
