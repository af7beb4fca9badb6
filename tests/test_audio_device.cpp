#include "shell/audio.h"
#include "shell/music.h"

#include <gtest/gtest.h>

#include <SFML/System/Sleep.hpp>

#include <cstdlib>
#include <ostream>
#include <sstream>

namespace {

// Run by its own ctest entry with OpenAL given no usable output, as on a machine without a sound
// card: the music must stay silent rather than start streams that fail from their own threads.
TEST(AudioWithoutDevice, MusicStaysSilentAndKeepsItsArithmetic) {
    if (!std::getenv("LUMENHALL_TEST_NO_AUDIO"))
        GTEST_SKIP() << "needs OpenAL without an output (its own ctest entry)";
    EXPECT_FALSE(audioDeviceWorks());
    backgroundMusic music;
    music.start();
    music.changeMusic("snd/backgroundMusic.ogg", 2);
    music.step();
    sf::sleep(sf::milliseconds(200));
    EXPECT_EQ(music.musics[0].getStatus(), sf::Music::Stopped);
    EXPECT_EQ(music.musics[1].getStatus(), sf::Music::Stopped);
    EXPECT_EQ(music.volumes[music.current], 50);
}

TEST(AudioDevice, NullOutputCountsAsADevice) {
    if (std::getenv("LUMENHALL_TEST_NO_AUDIO"))
        GTEST_SKIP();
    EXPECT_TRUE(audioDeviceWorks());
}

// Without a device every sound, buffer and music slot reports each failing call; those reports
// go (the game says once that there is no sound), every other message stays.
TEST(AudioFailureFilter, DropsFailedCallsOnlyAfterTheDeviceWasMissing) {
    const std::string failedCall = "An internal OpenAL call failed in SoundSource.cpp(37).\n"
                                   "Expression:\n   alGenSources(1, &m_source)\n"
                                   "Error description:\n   AL_INVALID_OPERATION\n"
                                   "   The specified operation is not allowed.\n\n";
    std::stringbuf out;
    audioFailureFilter filter(&out);
    std::ostream err(&filter);
    err << failedCall; // a device was found: a failure is news
    err << "Failed to load image \"img/x.png\". Reason: Unable to open file\n";
    err << "Failed to open the audio device\n" << failedCall << failedCall;
    err << "Failed to load image \"img/y.png\""
        << ". Reason: Unable to open file\n"
        << failedCall;
    err.flush();
    EXPECT_EQ(out.str(), failedCall +
                             "Failed to load image \"img/x.png\". Reason: Unable to open file\n"
                             "Failed to load image \"img/y.png\". Reason: Unable to open file\n");
}

} // namespace
