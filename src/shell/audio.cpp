#include "shell/audio.h"

#include "shell/platform.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>

#include <iostream>
#include <vector>

namespace {

bool probe() {
    // A tenth of a second of silence: a working device reports it playing.
    constexpr unsigned rate = 44100;
    const std::vector<sf::Int16> silence(rate / 10, 0);
    sf::SoundBuffer buffer;
    if (!buffer.loadFromSamples(silence.data(), silence.size(), 1, rate))
        return false;
    sf::Sound sound(buffer);
    sound.setVolume(0);
    sound.play();
    const bool playing = sound.getStatus() == sf::Sound::Playing;
    sound.stop();
    return playing;
}

} // namespace

audioFailureFilter::audioFailureFilter(std::streambuf* destination) : destination(destination) {}

int audioFailureFilter::overflow(int c) {
    if (c == traits_type::eof())
        return traits_type::not_eof(c);
    line += static_cast<char>(c);
    if (c == '\n')
        endLine();
    return c;
}

int audioFailureFilter::sync() {
    return destination ? destination->pubsync() : 0;
}

void audioFailureFilter::endLine() {
    static const std::string noDevice = "Failed to open the audio device";
    static const std::string failedCall = "An internal OpenAL call failed";
    // Said in the game's own words, once, by audioDeviceWorks().
    const bool saysNoDevice = line.rfind(noDevice, 0) == 0;
    deviceMissing = deviceMissing || saysNoDevice;
    // A failed call's report runs from its first line to a blank line.
    if (deviceMissing && line.rfind(failedCall, 0) == 0)
        inFailedCall = true;
    const bool drop = saysNoDevice || inFailedCall;
    if (inFailedCall && line == "\n")
        inFailedCall = false;
    if (!drop && destination)
        destination->sputn(line.data(), static_cast<std::streamsize>(line.size()));
    line.clear();
}

void quietSoundLibrariesOnce() {
    static const bool done = [] {
        platform::quietSoundLibraries();
        return true;
    }();
    (void)done;
}

namespace {
// Before main: the music's streams open the device as soon as they are made.
[[maybe_unused]] const bool quietFromTheStart = (quietSoundLibrariesOnce(), true);
} // namespace

static audioFailureFilter& installedFilter() {
    // Never destroyed: the media library may report until the very end of the program.
    static audioFailureFilter* const filter = [] {
        auto* made = new audioFailureFilter(sf::err().rdbuf());
        sf::err().rdbuf(made);
        return made;
    }();
    return *filter;
}

void dropAudioFailuresWithoutDevice() {
    quietSoundLibrariesOnce();
    installedFilter();
}

bool audioDeviceWorks() {
    static const bool works = [] {
        quietSoundLibrariesOnce();
        // The media library's own reports of the failed probe would say the same, many times.
        std::streambuf* const previous = sf::err().rdbuf(nullptr);
        const bool found = probe();
        sf::err().rdbuf(previous);
        if (!found) {
            std::cerr << "No sound device: Lumenhall plays without sound.\n";
            // Whatever opens the device next would say it again, and fail each call.
            installedFilter().deviceIsMissing();
        }
        return found;
    }();
    return works;
}
