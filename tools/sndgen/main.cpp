// Writes the game's sound effects and music as OGG Vorbis files into the folder given as the only
// argument. Every file is synthesised here; the output is the same on every run.
// `sndgen --loudness FOLDER` prints the mix instead: the loudness of every file in FOLDER.

#include "effects.h"
#include "tracks.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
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

// One line per sound file: whole RMS, the RMS of its loudest stretch (how loud it sounds when it
// plays), and the peak, in dBFS; and the loudest stretch against the music's level.
int printLoudness(const std::string& folder) {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".ogg")
            paths.push_back(entry.path());
    if (error) {
        std::cerr << "sndgen: cannot read " << folder << "\n";
        return 1;
    }
    std::sort(paths.begin(), paths.end());
    // Mean of the effects (mono, the looped hum aside) against the music, on both measures.
    double effectsWhole = 0.0, effectsLoudest = 0.0;
    int effects = 0;
    std::cout
        << "| file | ch | seconds | RMS dBFS | loudest 0.3 s dBFS | peak dBFS | over music dB |\n"
        << "|---|---|---|---|---|---|---|\n"
        << std::fixed << std::setprecision(1);
    for (const std::filesystem::path& path : paths) {
        sf::InputSoundFile file;
        if (!file.openFromFile(path.string()))
            continue;
        std::vector<sf::Int16> pcm(static_cast<std::size_t>(file.getSampleCount()));
        pcm.resize(static_cast<std::size_t>(file.read(pcm.data(), pcm.size())));
        std::vector<float> samples(pcm.size());
        double sum = 0.0, top = 0.0;
        for (std::size_t i = 0; i < pcm.size(); ++i) {
            samples[i] = pcm[i] / 32768.0f;
            sum += double(samples[i]) * samples[i];
            top = std::max(top, double(std::fabs(samples[i])));
        }
        const unsigned channels = file.getChannelCount();
        const double whole = samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
        const double loudest = snd::loudestRms(samples, channels);
        std::cout << "| " << path.filename().string() << " | " << channels << " | "
                  << double(pcm.size()) / channels / file.getSampleRate() << " | "
                  << snd::toDb(whole) << " | " << snd::toDb(loudest) << " | " << snd::toDb(top)
                  << " | " << std::showpos << snd::toDb(loudest) - snd::musicRmsDb << std::noshowpos
                  << " |\n";
        if (channels == 1 && path.filename() != "electricity.ogg") {
            effectsWhole += snd::toDb(whole);
            effectsLoudest += snd::toDb(loudest);
            ++effects;
        }
    }
    if (effects > 0)
        std::cout << "\nEffects (" << effects << ", the hum aside) over the music's RMS ("
                  << snd::musicRmsDb << " dBFS), mean: " << std::showpos
                  << effectsLoudest / effects - snd::musicRmsDb << " dB by their loudest 0.3 s, "
                  << effectsWhole / effects - snd::musicRmsDb << " dB by whole-file RMS\n"
                  << std::noshowpos;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--loudness")
        return printLoudness(argv[2]);
    if (argc != 2) {
        std::cerr << "usage: sndgen <output folder>\n       sndgen --loudness <folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    // The longest first, so the two workers finish together.
    const std::vector<job> jobs = {
        {"intro.ogg", 2, music(snd::introSong)},
        {"backgroundMusic.ogg", 2, music(snd::levelSong)},
        {"actionMusic.ogg", 2, music(snd::actionSong)},
        {"end.ogg", 2, music(snd::endSong)},
        {"hall.ogg", 2, music(snd::hallSong)},
        {"tree.ogg", 2, music(snd::treeSong)},
        {"machines.ogg", 2, music(snd::machinesSong)},
        {"electricity.ogg", 1, snd::electricityHum},
        {"explosion.ogg", 1, snd::explosion},
        {"arrowLauncher.ogg", 1, snd::arrowShot},
        {"bossSound1.ogg", 1, [] { return snd::bossSound(0); }},
        {"bossSound2.ogg", 1, [] { return snd::bossSound(1); }},
        {"bossSound3.ogg", 1, [] { return snd::bossSound(2); }},
        {"bossSound4.ogg", 1, [] { return snd::bossSound(3); }},
        {"start.ogg", 1, snd::drumBeat},
        {"jump.ogg", 1, snd::jump},
        {"land.ogg", 1, snd::landing},
        {"death.ogg", 1, snd::death},
        {"exit.ogg", 1, snd::exitReached},
        {"button.ogg", 1, snd::buttonPress},
        {"push.ogg", 1, snd::push},
        {"teleport.ogg", 1, snd::teleport},
        {"clone.ogg", 1, snd::cloning},
        {"melt.ogg", 1, snd::melt},
        {"blockFall.ogg", 1, snd::blockFall},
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
