#include "shell/ressources.h"
#include "test_support.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct decoded {
    unsigned channels = 0;
    unsigned rate = 0;
    std::vector<float> samples; // interleaved, full scale 1

    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return rate ? double(frames()) / rate : 0.0; }
    float at(std::size_t frame, unsigned channel) const {
        return samples[frame * channels + channel];
    }
    // Largest change from one frame to the next over [from, to).
    float largestStep(std::size_t from, std::size_t to) const {
        float largest = 0.0f;
        for (std::size_t i = from; i + 1 < to; ++i)
            for (unsigned c = 0; c < channels; ++c)
                largest = std::max(largest, std::fabs(at(i + 1, c) - at(i, c)));
        return largest;
    }
    double rms(std::size_t from, std::size_t to) const {
        double sum = 0.0;
        for (std::size_t i = from * channels; i < to * channels; ++i)
            sum += double(samples[i]) * samples[i];
        return to > from ? std::sqrt(sum / double((to - from) * channels)) : 0.0;
    }
    // How loud a sound is when it plays: the RMS of its loudest 0.3 s (all of it when shorter).
    double loudness() const {
        const std::size_t window = std::min(frames(), std::size_t(rate * 3 / 10));
        double best = 0.0;
        for (std::size_t from = 0; from + window <= frames(); from += rate / 100)
            best = std::max(best, rms(from, from + window));
        return best;
    }
    float peak() const {
        float top = 0.0f;
        for (float s : samples)
            top = std::max(top, std::fabs(s));
        return top;
    }
};

double db(double level) {
    return 20.0 * std::log10(level);
}

decoded decodeFile(const std::string& relative) {
    decoded out;
    sf::InputSoundFile file;
    if (!file.openFromFile(std::string(LUMENHALL_GAME_DIR) + "/" + relative))
        return out;
    out.channels = file.getChannelCount();
    out.rate = file.getSampleRate();
    std::vector<sf::Int16> pcm(static_cast<std::size_t>(file.getSampleCount()));
    pcm.resize(static_cast<std::size_t>(file.read(pcm.data(), pcm.size())));
    out.samples.reserve(pcm.size());
    for (sf::Int16 s : pcm)
        out.samples.push_back(s / 32768.0f);
    return out;
}

// Each file is decoded once for the whole suite: the music is minutes of it.
const decoded& decode(const std::string& relative) {
    static std::map<std::string, decoded> files;
    auto found = files.find(relative);
    if (found == files.end())
        found = files.emplace(relative, decodeFile(relative)).first;
    return found->second;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a sound is to the mix.
enum class role {
    effect, // what the heroes do and what the level answers
    cue,    // a danger: it must stand out from every other effect
    hum,    // the arc's drone, under the music
    music,
};

struct soundFile {
    const char* path;
    unsigned channels;
    double minSeconds, maxSeconds;
    bool looped;
    role kind;
};

// Effects are mono, music stereo; everything at 44.1 kHz. Effects are short: the level plays them
// as things happen.
const soundFile soundFiles[] = {
    {"snd/electricity.ogg", 1, 0.5, 5.0, true, role::hum},
    {"snd/explosion.ogg", 1, 0.3, 3.0, false, role::cue},
    {"snd/arrowLauncher.ogg", 1, 0.1, 1.0, false, role::cue},
    {"snd/bossSound1.ogg", 1, 0.5, 2.5, false, role::cue},
    {"snd/bossSound2.ogg", 1, 0.5, 2.5, false, role::cue},
    {"snd/bossSound3.ogg", 1, 0.5, 2.5, false, role::cue},
    {"snd/bossSound4.ogg", 1, 0.5, 2.5, false, role::cue},
    // Struck every 4 frames at its fastest.
    {"snd/start.ogg", 1, 0.05, 0.3, false, role::effect},
    // Heard every few seconds: over before the next.
    {"snd/jump.ogg", 1, 0.05, 0.3, false, role::effect},
    {"snd/land.ogg", 1, 0.05, 0.3, false, role::effect},
    {"snd/button.ogg", 1, 0.05, 0.5, false, role::effect},
    {"snd/push.ogg", 1, 0.1, 0.6, false, role::effect},
    {"snd/death.ogg", 1, 0.3, 1.5, false, role::effect},
    {"snd/exit.ogg", 1, 0.3, 1.5, false, role::effect},
    {"snd/teleport.ogg", 1, 0.2, 1.0, false, role::effect},
    {"snd/clone.ogg", 1, 0.2, 1.0, false, role::effect},
    {"snd/melt.ogg", 1, 0.2, 1.0, false, role::effect},
    {"snd/blockFall.ogg", 1, 0.2, 1.0, false, role::effect},
    // The title and profile screens and the introduction: looped, however long the player stays.
    {"snd/intro.ogg", 2, 60.0, 120.0, true, role::music},
    {"snd/backgroundMusic.ogg", 2, 30.0, 180.0, true, role::music},
    {"snd/actionMusic.ogg", 2, 30.0, 180.0, true, role::music},
    {"snd/end.ogg", 2, 30.0, 180.0, true, role::music},
    // One track for each part of the campaign.
    {"snd/hall.ogg", 2, 30.0, 180.0, true, role::music},
    {"snd/machines.ogg", 2, 30.0, 180.0, true, role::music},
    {"snd/tree.ogg", 2, 30.0, 180.0, true, role::music},
};

// Share of a sound's energy between two frequencies, from its spectrum.
double bandShare(const decoded& sound, double fromHz, double toHz) {
    std::size_t n = 1;
    while (n < sound.frames())
        n *= 2;
    std::vector<std::complex<double>> x(n);
    for (std::size_t i = 0; i < sound.frames(); ++i)
        for (unsigned c = 0; c < sound.channels; ++c)
            x[i] += sound.at(i, c);
    // Iterative radix-2 FFT.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len *= 2) {
        const std::complex<double> w = std::polar(1.0, -2.0 * 3.14159265358979323846 / len);
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * wk;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
    double inBand = 0.0, total = 0.0;
    for (std::size_t k = 1; k <= n / 2; ++k) { // the constant term carries no sound
        const double e = std::norm(x[k]);
        const double hz = double(k) * sound.rate / n;
        total += e;
        if (hz >= fromHz && hz < toHz)
            inBand += e;
    }
    return total > 0.0 ? inBand / total : 0.0;
}

TEST(SoundFiles, DecodeWithTheirFormatLengthAndHeadroom) {
    for (const soundFile& f : soundFiles) {
        const decoded& sound = decode(f.path);
        ASSERT_GT(sound.frames(), 0u) << f.path;
        EXPECT_EQ(sound.channels, f.channels) << f.path;
        EXPECT_EQ(sound.rate, 44100u) << f.path;
        EXPECT_GE(sound.seconds(), f.minSeconds) << f.path;
        EXPECT_LE(sound.seconds(), f.maxSeconds) << f.path;
        // Clear of full scale, and not near-silent either.
        EXPECT_LT(sound.peak(), 0.97f) << f.path;
        EXPECT_GT(sound.peak(), 0.2f) << f.path;
    }
}

TEST(SoundFiles, LoopsWrapWithoutAClickOrAGap) {
    const std::size_t edge = 2205; // 50 ms
    for (const soundFile& f : soundFiles) {
        if (!f.looped)
            continue;
        const decoded& sound = decode(f.path);
        ASSERT_GT(sound.frames(), 4 * edge) << f.path;
        const std::size_t last = sound.frames() - 1;
        float wrap = 0.0f;
        for (unsigned c = 0; c < sound.channels; ++c)
            wrap = std::max(wrap, std::fabs(sound.at(0, c) - sound.at(last, c)));
        // The step over the loop point is no larger than the steps around it.
        const float around = std::max(sound.largestStep(0, edge),
                                      sound.largestStep(sound.frames() - edge, sound.frames()));
        EXPECT_LE(wrap, around * 1.5f + 0.002f) << f.path;
        // Nor does it stand out from the few steps right beside it, as a note struck from
        // nothing at the loop point would. Lossy coding alone roughly doubles a join's step.
        double beside = 0.0;
        for (std::size_t i = 0; i < 4; ++i)
            for (unsigned c = 0; c < sound.channels; ++c)
                beside += std::fabs(sound.at(i + 1, c) - sound.at(i, c)) +
                          std::fabs(sound.at(last - i, c) - sound.at(last - i - 1, c));
        beside /= 8.0 * sound.channels;
        EXPECT_LE(wrap, beside * 2.5 + 0.001) << f.path;
        // Sound right up to the end and from the very start: no silent stretch at the seam.
        const double whole = sound.rms(0, sound.frames());
        EXPECT_GT(sound.rms(0, edge), whole * 0.3) << f.path;
        EXPECT_GT(sound.rms(sound.frames() - edge, sound.frames()), whole * 0.3) << f.path;
    }
}

TEST(SoundFiles, MusicTracksShareOneLoudnessAndFitTheBudget) {
    std::vector<double> levels;
    std::uintmax_t bytes = 0;
    for (const soundFile& f : soundFiles) {
        if (f.kind != role::music)
            continue;
        const decoded& music = decode(f.path);
        ASSERT_GT(music.frames(), 0u) << f.path;
        levels.push_back(music.rms(0, music.frames()));
        bytes += std::filesystem::file_size(std::string(LUMENHALL_GAME_DIR) + "/" + f.path);
    }
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(20.0 * std::log10(*loudest / *quietest), 2.0);
    EXPECT_GT(*quietest, 0.05);
    EXPECT_LT(bytes, 10u * 1000 * 1000);
}

// Laptop speakers give almost nothing below 150 Hz: an effect must carry in the mid range.
TEST(SoundFiles, EffectsCarryOnSmallSpeakers) {
    for (const soundFile& f : soundFiles) {
        if (f.channels != 1)
            continue;
        const decoded& sound = decode(f.path);
        ASSERT_GT(sound.frames(), 0u) << f.path;
        EXPECT_LE(bandShare(sound, 0.0, 150.0), 0.5) << f.path;
        EXPECT_GE(bandShare(sound, 300.0, 4000.0), 0.3) << f.path;
    }
}

// Effects are heard over the music, about 6 dB above it on average; the dangers stand out from
// every other effect and nothing is louder than the explosion; the arc's hum stays under the music.
TEST(SoundFiles, TheMixSetsEffectsOverTheMusic) {
    double music = 0.0, sum = 0.0, loudestEffect = -100.0, quietestCue = 100.0;
    int tracks = 0, effects = 0;
    for (const soundFile& f : soundFiles)
        if (f.kind == role::music) {
            music += db(decode(f.path).rms(0, decode(f.path).frames()));
            ++tracks;
        }
    ASSERT_GT(tracks, 0);
    music /= tracks;
    const decoded& explosion = decode("snd/explosion.ogg");
    ASSERT_GT(explosion.frames(), 0u);
    for (const soundFile& f : soundFiles) {
        if (f.kind == role::music)
            continue;
        const decoded& sound = decode(f.path);
        ASSERT_GT(sound.frames(), 0u) << f.path;
        const double over = db(sound.loudness()) - music;
        switch (f.kind) {
        case role::effect:
            // Not lost under the music, even the softest.
            EXPECT_GE(over, 2.0) << f.path;
            loudestEffect = std::max(loudestEffect, over);
            break;
        case role::cue:
            quietestCue = std::min(quietestCue, over);
            break;
        case role::hum:
            EXPECT_LE(db(sound.rms(0, sound.frames())) - music, -3.0) << f.path;
            continue;
        case role::music:
            continue;
        }
        sum += over;
        ++effects;
        if (f.path != std::string("snd/explosion.ogg")) {
            EXPECT_LT(sound.loudness(), explosion.loudness()) << f.path;
        }
    }
    EXPECT_NEAR(sum / effects, 6.0, 1.5);
    EXPECT_GE(quietestCue, loudestEffect + 0.5);
}

TEST(SoundFiles, FourDistinctBossSounds) {
    std::vector<decoded> sounds;
    for (int i = 1; i <= 4; ++i)
        sounds.push_back(decode("snd/bossSound" + std::to_string(i) + ".ogg"));
    for (std::size_t a = 0; a < sounds.size(); ++a)
        for (std::size_t b = a + 1; b < sounds.size(); ++b) {
            const std::size_t frames = std::min(sounds[a].frames(), sounds[b].frames());
            double difference = 0.0;
            for (std::size_t i = 0; i < frames; ++i)
                difference += std::pow(sounds[a].samples[i] - sounds[b].samples[i], 2);
            EXPECT_GT(std::sqrt(difference / frames), 0.05) << a + 1 << " and " << b + 1;
        }
}

TEST(SoundFiles, DrumBeatIsOverBeforeTheNextStrike) {
    const decoded& drum = decode("snd/start.ogg");
    ASSERT_GT(drum.frames(), 0u);
    const std::size_t fourFrames = drum.rate * 4 / 30;
    const double early = drum.rms(0, std::min(fourFrames, drum.frames()));
    const double late = drum.rms(std::min(fourFrames, drum.frames()), drum.frames());
    EXPECT_LT(late, early * 0.2);
    // The strike comes at once.
    EXPECT_GT(drum.rms(0, drum.rate / 50), 0.1);
}

// Under OpenAL's null output the registry loads every buffer and each one plays.
TEST(SoundRegistry, LoadsAndPlaysEveryBuffer) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(LUMENHALL_GAME_DIR);
    initRessource();
    std::filesystem::current_path(previous);
    std::stringstream errors;
    std::streambuf* previousErr = sf::err().rdbuf(errors.rdbuf());
    ASSERT_EQ(soundTable().size(), 18u);
    for (const soundEntry& entry : soundTable()) {
        const decoded& file = decode(entry.path);
        EXPECT_EQ(entry.buffer->getSampleCount(), file.samples.size()) << entry.path;
        EXPECT_EQ(entry.buffer->getChannelCount(), 1u) << entry.path;
        sf::Sound sound(*entry.buffer);
        sound.setLoop(entry.buffer == &registry().SB_electricity);
        sound.play();
        EXPECT_EQ(sound.getStatus(), sf::Sound::Playing) << entry.path;
    }
    sf::err().rdbuf(previousErr);
    EXPECT_EQ(errors.str(), "");
}

TEST(SoundRegistry, MissingSoundLeavesOnlyThatBufferEmpty) {
    // A copy of the game's sounds with one file gone; the images are absent altogether.
    std::stringstream errors;
    {
        scratchDir scratch;
        for (const soundEntry& entry : soundTable())
            if (entry.buffer != &registry().SB_boss[2])
                scratch.write(entry.path,
                              readFile(std::string(LUMENHALL_GAME_DIR) + "/" + entry.path));
        std::streambuf* previousErr = sf::err().rdbuf(errors.rdbuf());
        initRessource();
        sf::err().rdbuf(previousErr);
    }
    EXPECT_NE(errors.str().find("bossSound3.ogg"), std::string::npos);
    for (const soundEntry& entry : soundTable()) {
        if (entry.buffer == &registry().SB_boss[2])
            EXPECT_EQ(entry.buffer->getSampleCount(), 0u);
        else
            EXPECT_GT(entry.buffer->getSampleCount(), 0u) << entry.path;
    }
    // Leave the registry as the other tests expect it.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(LUMENHALL_GAME_DIR);
    initRessource();
    std::filesystem::current_path(previous);
}

} // namespace
