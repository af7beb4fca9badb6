// Writes the game's sound effects and music as OGG Vorbis files into the folder given as the only
// argument. Every file is synthesised here; the output is the same on every run.

#include "effects.h"
#include "tracks.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct job {
    std::string name;
    unsigned channels;
    // Interleaved samples in [-1, 1].
    std::function<std::vector<float>()> make;
};

std::vector<float> interleave(const snd::stereoBuffer& buffer) {
    std::vector<float> out(buffer.size() * 2);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        out[2 * i] = buffer.left[i];
        out[2 * i + 1] = buffer.right[i];
    }
    return out;
}

std::vector<sf::Int16> toPcm(const std::vector<float>& samples) {
    std::vector<sf::Int16> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float s = std::clamp(samples[i], -1.0f, 1.0f);
        pcm[i] = static_cast<sf::Int16>(std::lround(s * 32767.0f));
    }
    return pcm;
}

std::function<std::vector<float>()> music(snd::song (*piece)()) {
    return [piece] { return interleave(snd::render(piece())); };
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sndgen <output folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    // The longest first, so the two workers finish together.
    const std::vector<job> jobs = {
        {"intro.ogg", 2, music(snd::introSong)},
        {"backgroundMusic.ogg", 2, music(snd::levelSong)},
        {"actionMusic.ogg", 2, music(snd::actionSong)},
        {"end.ogg", 2, music(snd::endSong)},
        {"electricity.ogg", 1, snd::electricityHum},
        {"explosion.ogg", 1, snd::explosion},
        {"arrowLauncher.ogg", 1, snd::arrowShot},
        {"bossSound1.ogg", 1, [] { return snd::bossSound(0); }},
        {"bossSound2.ogg", 1, [] { return snd::bossSound(1); }},
        {"bossSound3.ogg", 1, [] { return snd::bossSound(2); }},
        {"bossSound4.ogg", 1, [] { return snd::bossSound(3); }},
        {"start.ogg", 1, snd::drumBeat},
    };

    // The media library numbers each Ogg stream with rand(): open the files one by one from a
    // fixed seed so the bytes are the same on every run.
    std::vector<std::unique_ptr<sf::OutputSoundFile>> files;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        std::srand(static_cast<unsigned>(j + 1));
        files.push_back(std::make_unique<sf::OutputSoundFile>());
        const std::string path = folder + "/" + jobs[j].name;
        if (!files.back()->openFromFile(path, snd::sampleRate, jobs[j].channels)) {
            std::cerr << "sndgen: cannot write " << path << "\n";
            return 1;
        }
    }

    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t j = next++; j < jobs.size(); j = next++) {
            const std::vector<sf::Int16> pcm = toPcm(jobs[j].make());
            files[j]->write(pcm.data(), pcm.size());
            files[j].reset(); // finishes the stream
        }
    };
    const unsigned workers = std::max(1u, std::min(2u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < workers; ++w)
        threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads)
        t.join();
    return 0;
}
