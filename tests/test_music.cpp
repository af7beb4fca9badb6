/*
 * Checks a two-slot crossfading music controller by reading its public fields directly. start
 * plays the introduction in slot 0. changeMusic opens a track in the other slot, swaps current and
 * previous, and begins a fade that each step advances. setLevel maps an exact level path to a
 * track and may start a 100-frame fade. The fixture works inside the game folder so relative snd/
 * and lvl/ paths open, and it captures the media library's error stream, which most tests expect
 * to stay empty.
 */
#include "level/parsing.h"
#include "shell/music.h"

#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace {

// The controller opens its tracks relative to the game folder; whatever the media library
// reports on its error stream is kept for the test to look at.
class MusicTest : public ::testing::Test {
  protected:
    // The old working directory is saved before the change so the destructor can go back to it,
    // and later tests see their usual directory.
    MusicTest() : previousDir(std::filesystem::current_path()) {
        std::filesystem::current_path(LUMENHALL_GAME_DIR);
        // rdbuf returns the buffer it replaces; that buffer is kept so the destructor can reattach
        // it before the stringstream it now writes into is destroyed.
        previousErr = sf::err().rdbuf(errors.rdbuf());
    }
    ~MusicTest() override {
        sf::err().rdbuf(previousErr);
        std::filesystem::current_path(previousDir);
    }

    // Checks that the recorded volumes reached the media library too.
    static void expectVolumes(const backgroundMusic& music, float currentVolume,
                              float previousVolume, const std::string& when) {
        // Recorded volumes are compared exactly because the controller keeps whole numbers (see
        // VolumesTruncateTowardZero), while the library's reported volume below is only compared
        // approximately.
        EXPECT_EQ(music.volumes[music.current], currentVolume) << when;
        EXPECT_EQ(music.volumes[music.previous], previousVolume) << when;
        for (int slot : {0, 1})
            EXPECT_FLOAT_EQ(music.musics[slot].getVolume(), music.volumes[slot]) << when;
    }

    // Restored by the destructor; members are destroyed after the destructor body has already put
    // the stream back.
    std::filesystem::path previousDir;
    std::stringstream errors;
    std::streambuf* previousErr;
};

// A new controller starts with fadeFrame equal to fadeLength, i.e. a fade already finished, so
// step leaves the introduction at 100.
TEST_F(MusicTest, IntroductionLoopsAtFullVolume) {
    backgroundMusic music;
    EXPECT_EQ(music.current, 0);
    EXPECT_EQ(music.previous, 1);
    EXPECT_EQ(music.fadeFrame, 100);
    EXPECT_EQ(music.fadeLength, 100);
    EXPECT_EQ(music.tracks[0], "snd/intro.ogg");
    // The title and profile screens never fall silent, however long the player stays.
    EXPECT_TRUE(music.musics[0].getLoop());
    music.start();
    EXPECT_EQ(music.musics[0].getStatus(), sf::Music::Playing);
    EXPECT_EQ(music.musics[1].getStatus(), sf::Music::Stopped);
    EXPECT_FLOAT_EQ(music.musics[0].getVolume(), 100.0f);
    // Nothing fades yet.
    music.step();
    EXPECT_EQ(music.fadeFrame, 100);
    EXPECT_EQ(music.volumes[0], 100.0f);
    EXPECT_EQ(errors.str(), "");
}

// With a length of 50, each step sets the incoming volume to 100 * frame / 50 = 2 * frame and the
// outgoing one to its complement, e.g. 20 and 80 at frame 10.
TEST_F(MusicTest, FiftyFrameFadeToTheGameMusic) {
    backgroundMusic music;
    music.start();
    music.changeMusic("snd/backgroundMusic.ogg", 50);
    ASSERT_EQ(music.current, 1);
    ASSERT_EQ(music.previous, 0);
    EXPECT_EQ(music.tracks[1], "snd/backgroundMusic.ogg");
    EXPECT_TRUE(music.musics[1].getLoop());
    // Until the first step both play at full volume.
    EXPECT_EQ(music.musics[1].getStatus(), sf::Music::Playing);
    EXPECT_EQ(music.musics[0].getStatus(), sf::Music::Playing);
    expectVolumes(music, 100.0f, 100.0f, "before the first step");
    for (int frame = 1; frame <= 50; ++frame) {
        music.step();
        const std::string when = "frame " + std::to_string(frame);
        expectVolumes(music, 2.0f * frame, 100.0f - 2.0f * frame, when);
        // The outgoing slot is stopped on the very step that completes the fade, not one step
        // later.
        EXPECT_EQ(music.musics[0].getStatus(), frame < 50 ? sf::Music::Playing : sf::Music::Stopped)
            << when;
        EXPECT_EQ(music.musics[1].getStatus(), sf::Music::Playing) << when;
    }
    // A finished fade stays finished.
    for (int frame = 0; frame < 5; ++frame)
        music.step();
    // fadeFrame stays at fadeLength once reached, so extra steps recompute the same 100 and 0.
    EXPECT_EQ(music.fadeFrame, 50);
    expectVolumes(music, 100.0f, 0.0f, "after the fade");
    EXPECT_EQ(music.musics[1].getStatus(), sf::Music::Playing);
    EXPECT_EQ(music.musics[0].getStatus(), sf::Music::Stopped);
    EXPECT_EQ(errors.str(), "");
}

// The incoming volume is 100 * frame / length truncated, and the outgoing one is 100 minus that,
// e.g. length 3, frame 1: 33.3 becomes 33 and 67; length 7, frame 4: 57.1 becomes 57 and 43.
TEST_F(MusicTest, VolumesTruncateTowardZero) {
    struct fadeCase {
        int length;
        std::vector<std::pair<float, float>> volumes; // (incoming, outgoing) after each step
    } cases[] = {
        {1, {{100, 0}}},
        {3, {{33, 67}, {66, 34}, {100, 0}}},
        {7, {{14, 86}, {28, 72}, {42, 58}, {57, 43}, {71, 29}, {85, 15}, {100, 0}}},
    };
    for (const fadeCase& c : cases) {
        backgroundMusic music;
        music.start();
        music.changeMusic("snd/end.ogg", c.length);
        for (std::size_t frame = 0; frame < c.volumes.size(); ++frame) {
            const std::string when =
                "length " + std::to_string(c.length) + ", frame " + std::to_string(frame + 1);
            // The old track keeps playing up to and including the step before the last, so the
            // fade is never cut short.
            EXPECT_EQ(music.musics[music.previous].getStatus(), sf::Music::Playing) << when;
            music.step();
            expectVolumes(music, c.volumes[frame].first, c.volumes[frame].second, when);
        }
        EXPECT_EQ(music.musics[music.previous].getStatus(), sf::Music::Stopped) << c.length;
        EXPECT_EQ(music.musics[music.current].getStatus(), sf::Music::Playing) << c.length;
    }
}

// A zero or negative length finishes the switch inside changeMusic itself: full volume, old slot
// stopped, with no step needed.
TEST_F(MusicTest, FadeOfNoFramesSwitchesAtOnce) {
    for (int length : {0, -5}) {
        backgroundMusic music;
        music.start();
        music.changeMusic("snd/backgroundMusic.ogg", length);
        expectVolumes(music, 100.0f, 0.0f, std::to_string(length));
        EXPECT_EQ(music.musics[music.previous].getStatus(), sf::Music::Stopped) << length;
        EXPECT_EQ(music.musics[music.current].getStatus(), sf::Music::Playing) << length;
        music.step();
        expectVolumes(music, 100.0f, 0.0f, std::to_string(length) + " after a step");
    }
}

// The match is on the whole string: a trailing space, a missing or extra folder prefix, other
// case, a longer name such as Level10 sharing the Level1 prefix, or an empty path all leave the
// music as it was.
TEST_F(MusicTest, OnlyTheExactLevelPathsSwitchTheMusic) {
    struct levelCase {
        const char* path;
        const char* track; // nullptr: the music goes on unchanged
    } cases[] = {
        {"lvl/LevelArbreBoss", "snd/actionMusic.ogg"},
        {"lvl/LevelEnd", "snd/end.ogg"},
        {"lvl/Level1", "snd/hall.ogg"},
        {"lvl/LevelCreeper", "snd/hall.ogg"},
        {"lvl/LevelGhostPillar", "snd/machines.ogg"},
        {"lvl/LevelClone", "snd/machines.ogg"},
        {"lvl/LevelArbre1", "snd/tree.ogg"},
        {"lvl/LevelArbreShaft", "snd/tree.ogg"},
        {"lvl/LevelArbreDrum", "snd/actionMusic.ogg"},
        {"lvl/LevelArbreBoss1", nullptr},
        {"lvl/LevelEnd ", nullptr},
        {"LevelArbreBoss", nullptr},
        {"./lvl/LevelEnd", nullptr},
        {"lvl/levelarbreboss", nullptr},
        {"lvl/Level10", nullptr},
        {"lvl/NoSuchLevel", nullptr},
        {"", nullptr},
    };
    for (const levelCase& c : cases) {
        backgroundMusic music;
        music.start();
        // Finishing this fade leaves slot 0 stopped at volume 0, so a matching level must reuse
        // slot 0 and swap current back to it.
        music.changeMusic("snd/backgroundMusic.ogg", 50);
        for (int frame = 0; frame < 50; ++frame)
            music.step();
        music.setLevel(c.path);
        if (c.track) {
            EXPECT_EQ(music.current, 0) << c.path;
            EXPECT_EQ(music.tracks[0], c.track) << c.path;
            EXPECT_TRUE(music.musics[0].getLoop()) << c.path;
            EXPECT_EQ(music.musics[0].getStatus(), sf::Music::Playing) << c.path;
            // Every switch made through setLevel here uses a 100-frame fade, starting at frame 0.
            EXPECT_EQ(music.fadeLength, 100) << c.path;
            EXPECT_EQ(music.fadeFrame, 0) << c.path;
            // The slot faded out earlier: the new track starts silent until the first step.
            EXPECT_EQ(music.volumes[0], 0.0f) << c.path;
        } else {
            EXPECT_EQ(music.current, 1) << c.path;
            EXPECT_EQ(music.fadeFrame, 50) << c.path;
            EXPECT_EQ(music.tracks[1], "snd/backgroundMusic.ogg") << c.path;
            EXPECT_EQ(music.musics[0].getStatus(), sf::Music::Stopped) << c.path;
        }
    }
    EXPECT_EQ(errors.str(), "");
}

// Through the campaign as a player goes: a part's track plays on over its levels and their
// restarts, and changes only where the part does; the boss's fight starts afresh each attempt.
TEST_F(MusicTest, APartsTrackPlaysOnThroughItsLevels) {
    struct visit {
        const char* level;
        const char* track; // playing afterwards
        bool switches;     // a new fade begins
    } walk[] = {
        {"lvl/Level1", "snd/hall.ogg", false},
        {"lvl/Level1", "snd/hall.ogg", false}, // a restart
        {"lvl/Level2", "snd/hall.ogg", false},
        {"lvl/NoSuchLevel", "snd/hall.ogg", false},
        {"lvl/LevelGhostPillar", "snd/machines.ogg", true},
        {"lvl/LevelGhostPillar", "snd/machines.ogg", false},
        {"lvl/LevelClone", "snd/machines.ogg", false},
        {"lvl/LevelArbre1", "snd/tree.ogg", true},
        {"lvl/LevelArbreShaft", "snd/tree.ogg", false},
        {"lvl/LevelArbreBoss", "snd/actionMusic.ogg", true},
        {"lvl/LevelArbreBoss", "snd/actionMusic.ogg", true},
        {"lvl/LevelArbreDrum", "snd/actionMusic.ogg", false},
        {"lvl/LevelEnd", "snd/end.ogg", true},
    };
    backgroundMusic music;
    music.start();
    // As the game does after the profile screen: the first level's own track.
    music.changeMusic(backgroundMusic::levelTrack("lvl/Level1"), 50);
    // Twenty frames leave the hall fade unfinished, so the first visit arrives mid-fade with the
    // hall track already current, and setLevel does not switch.
    for (int frame = 0; frame < 20; ++frame)
        music.step();
    // A switch always flips current between the two slots, so comparing the slot before and after
    // tells whether a new fade began.
    for (const visit& v : walk) {
        const int slot = music.current;
        music.setLevel(v.level);
        EXPECT_EQ(music.tracks[music.current], v.track) << v.level;
        EXPECT_EQ(music.current != slot, v.switches) << v.level;
        EXPECT_EQ(music.musics[music.current].getStatus(), sf::Music::Playing) << v.level;
        EXPECT_TRUE(music.musics[music.current].getLoop()) << v.level;
        // One hundred steps complete any fade setLevel may have started, so every visit begins
        // with a settled controller.
        for (int frame = 0; frame < 100; ++frame)
            music.step();
        EXPECT_EQ(music.volumes[music.current], 100.0f) << v.level;
    }
    EXPECT_EQ(errors.str(), "");
}

// Every level the game ships belongs to a part of it, and so has music chosen for it.
TEST_F(MusicTest, EveryShippedLevelHasItsTrack) {
    // The fixture's working directory makes both the level list and the relative track paths
    // resolve against the game folder.
    const std::vector<std::string> levels = levelListLoader();
    ASSERT_FALSE(levels.empty());
    for (const std::string& level : levels) {
        const char* const track = backgroundMusic::levelTrack(level);
        ASSERT_NE(track, nullptr) << level;
        EXPECT_TRUE(std::filesystem::is_regular_file(track)) << level << ": " << track;
    }
}

// Ten frames into a 50-frame fade the slots stand at 20 incoming and 80 outgoing, as the check
// below confirms.
TEST_F(MusicTest, SwitchDuringAFadeReopensTheFadingSlot) {
    backgroundMusic music;
    music.start();
    music.changeMusic("snd/backgroundMusic.ogg", 50);
    for (int frame = 0; frame < 10; ++frame)
        music.step();
    expectVolumes(music, 20.0f, 80.0f, "ten frames in");
    // A restart of the boss level, say, while the introduction still fades out in slot 0.
    music.setLevel("lvl/LevelArbreBoss");
    EXPECT_EQ(music.current, 0);
    EXPECT_EQ(music.previous, 1);
    EXPECT_EQ(music.tracks[0], "snd/actionMusic.ogg");
    EXPECT_TRUE(music.musics[0].getLoop());
    EXPECT_EQ(music.musics[0].getStatus(), sf::Music::Playing);
    // The file is reopened from its beginning rather than resumed where the introduction was.
    EXPECT_LT(music.musics[0].getPlayingOffset().asSeconds(), 1.0f);
    EXPECT_EQ(music.fadeFrame, 0);
    EXPECT_EQ(music.fadeLength, 100);
    // The new file keeps the slot's volume until the next step restarts the arithmetic.
    expectVolumes(music, 80.0f, 20.0f, "after the switch");
    music.step();
    // The new 100-frame fade starts over: after one step 100 * 1 / 100 = 1 incoming and 99
    // outgoing, so slot 0 drops from 80 to 1.
    expectVolumes(music, 1.0f, 99.0f, "one frame into the new fade");
    for (int frame = 2; frame <= 100; ++frame)
        music.step();
    expectVolumes(music, 100.0f, 0.0f, "after the new fade");
    EXPECT_EQ(music.musics[1].getStatus(), sf::Music::Stopped);
    EXPECT_EQ(music.musics[0].getStatus(), sf::Music::Playing);
    EXPECT_EQ(errors.str(), "");
}

// When opening fails, current and previous are still swapped and the fade still runs, but the
// empty slot never plays, so after the fade both slots are silent.
TEST_F(MusicTest, MissingTrackIsReportedAndTheFadeGoesOn) {
    backgroundMusic music;
    music.start();
    music.changeMusic("snd/noSuchTrack.ogg", 4);
    EXPECT_NE(errors.str().find("noSuchTrack"), std::string::npos) << errors.str();
    EXPECT_TRUE(music.tracks[1].empty());
    EXPECT_EQ(music.musics[1].getStatus(), sf::Music::Stopped);
    for (int frame = 0; frame < 4; ++frame)
        music.step();
    expectVolumes(music, 100.0f, 0.0f, "after the fade");
    EXPECT_EQ(music.musics[0].getStatus(), sf::Music::Stopped);
    // The next switch still works.
    music.changeMusic("snd/backgroundMusic.ogg", 4);
    EXPECT_EQ(music.musics[0].getStatus(), sf::Music::Playing);
    EXPECT_EQ(music.tracks[0], "snd/backgroundMusic.ogg");
}

} // namespace
