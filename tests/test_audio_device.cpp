#include "shell/audio.h"
#include "shell/music.h"

#include <gtest/gtest.h>

#include <SFML/System/Sleep.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The system's sound libraries (ALSA, OpenAL) and the media library would print a dozen lines at
// each device open; the game says its one line and nothing else. This program is run again as a
// child for each way of having no output, its error stream kept.
TEST(AudioWithoutDevice, SaysOneLineAndNothingElse) {
    if (!std::getenv("LUMENHALL_TEST_NO_AUDIO") || std::getenv("LUMENHALL_TEST_CHILD"))
        GTEST_SKIP() << "needs OpenAL without an output (its own ctest entry)";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string errors = testing::TempDir() + "lumenhall-audio-errors";
    const char* drivers[] = {"ALSOFT_DRIVERS=no-such-output", "ALSOFT_DRIVERS=alsa",
                             "-u ALSOFT_DRIVERS"};
    for (const char* driver : drivers) {
        const std::string command =
            "env -u ALSOFT_LOGLEVEL " + std::string(driver) + " LUMENHALL_TEST_CHILD=1 '" + self +
            "' --gtest_filter=AudioWithoutDevice.Music* >/dev/null 2>'" + errors + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << driver;
        std::ifstream in(errors);
        const std::string said((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(said, "No sound device: Lumenhall plays without sound.\n") << driver;
    }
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
