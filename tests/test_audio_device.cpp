#include "shell/audio.h"
#include "shell/music.h"

#include <gtest/gtest.h>

#include <SFML/System/Sleep.hpp>

#include <cstdlib>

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

} // namespace
