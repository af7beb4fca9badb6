#include "shell/audio.h"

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

bool audioDeviceWorks() {
    static const bool works = [] {
        // The media library's own reports of the failed probe would say the same, many times.
        std::streambuf* const previous = sf::err().rdbuf(nullptr);
        const bool found = probe();
        sf::err().rdbuf(previous);
        if (!found)
            std::cerr << "No sound device: Lumenhall plays without sound.\n";
        return found;
    }();
    return works;
}
