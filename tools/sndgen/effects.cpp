#include "effects.h"

#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace snd {

namespace {

constexpr double effectPeak = 0.8; // every one-shot effect peaks here
constexpr double humRms = 0.1;     // the hum plays for seconds on end: as loud as the music

std::vector<float> silence(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * sampleRate), 0.0f);
}

double timeOf(std::size_t frame) {
    return static_cast<double>(frame) / sampleRate;
}

// Sawtooth from an absolute phase, band-limited by polyBLEP.
float sawAt(double phase, double hz) {
    const double p = phase - std::floor(phase);
    return static_cast<float>(polyBlepSaw(p, hz / sampleRate));
}

// A little room around a mono effect, mixed back to mono.
void addRoom(std::vector<float>& sound, float amount, double roomSize) {
    stereoBuffer buffer;
    buffer.left = sound;
    buffer.right = sound;
    reverbSettings settings;
    settings.roomSize = roomSize;
    settings.damping = 0.5;
    const stereoBuffer wet = reverb(buffer, settings, false);
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] += (wet.left[i] + wet.right[i]) * 0.5f * amount;
}

void fadeTail(std::vector<float>& sound, double seconds) {
    const std::size_t length =
        std::min(sound.size(), static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < length; ++i)
        sound[sound.size() - length + i] *= static_cast<float>(1.0 - double(i) / length);
}

void normalizePeak(std::vector<float>& sound, double target) {
    float p = 0.0f;
    for (float s : sound)
        p = std::max(p, std::fabs(s));
    if (p > 0.0f)
        for (float& s : sound)
            s *= static_cast<float>(target / p);
}

// A struck low bar, for the boss's chime.
double lowBell(double t, double hz) {
    static const double ratios[] = {1.0, 2.76, 5.4, 8.93};
    static const double amplitudes[] = {1.0, 0.5, 0.25, 0.12};
    double s = 0.0;
    for (int p = 0; p < 4; ++p)
        s += amplitudes[p] * std::exp(-t * (1.2 + p * 1.6)) * sine(t * hz * ratios[p]);
    return s;
}

} // namespace

std::vector<float> electricityHum() {
    // Two seconds; every frequency and modulation below repeats a whole number of times in
    // them, and the filters run around the loop twice, so the end flows into the start.
    const double loopSeconds = 2.0;
    std::vector<float> out = silence(loopSeconds);
    const std::size_t frames = out.size();
    noiseSource random(0xe1ec7u);
    const double mains = 100.0; // the buzz, Hz

    // Crackles: short bursts scattered around the loop.
    std::vector<float> crackle(frames, 0.0f);
    for (int burst = 0; burst < 26; ++burst) {
        const std::size_t at = static_cast<std::size_t>(random.unit() * frames);
        const double length = 0.004 + 0.02 * random.unit();
        const float strength = 0.3f + 0.7f * random.unit();
        for (std::size_t i = 0; i < static_cast<std::size_t>(length * sampleRate); ++i) {
            const double t = timeOf(i);
            crackle[(at + i) % frames] +=
                random.white() * strength * static_cast<float>(std::exp(-t / (length * 0.3)));
        }
    }
    stateVariableFilter crackleTone;
    crackleTone.set(3200.0, 0.9);
    stateVariableFilter buzzTone;
    std::vector<float> hissNoise(frames);
    for (float& n : hissNoise)
        n = random.white();
    stateVariableFilter hissTone;
    hissTone.set(5000.0, 0.7);
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = timeOf(i);
            // The buzz's brightness wanders at 1.5 and 3.5 Hz.
            const double wobble = 0.5 + 0.3 * sine(t * 1.5) + 0.2 * sine(t * 3.5 + 0.3);
            if (i % 32 == 0)
                buzzTone.set(700.0 + 1600.0 * wobble, 2.5);
            const float saw = sawAt(t * mains, mains);
            const float buzz = buzzTone.low(saw) * 0.55f;
            const float hum = sine(t * mains) * 0.45f + sine(t * mains * 2.0) * 0.2f +
                              sine(t * mains * 3.0) * 0.12f;
            const float hiss =
                hissTone.high(hissNoise[i]) * static_cast<float>(0.05 + 0.04 * sine(t * 6.0));
            const float crack = crackleTone.band(crackle[i]) * 0.9f;
            if (pass == 1)
                out[i] = hum * (0.8f + 0.2f * static_cast<float>(wobble)) + buzz + hiss + crack;
        }

    double sum = 0.0;
    for (float s : out)
        sum += double(s) * s;
    const double level = std::sqrt(sum / frames);
    stereoBuffer buffer;
    buffer.left = out;
    buffer.right = out;
    scale(buffer, humRms / level);
    limit(buffer, effectPeak, 0.003, true);
    return buffer.left;
}

std::vector<float> explosion() {
    std::vector<float> out = silence(1.6);
    noiseSource random(0xb00fu);
    stateVariableFilter body;
    stateVariableFilter crack;
    crack.set(2500.0, 0.7);
    onePoleLowpass rumbleTone;
    rumbleTone.set(180.0);
    double boomPhase = 0.0;
    double brown = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const float white = random.white();
        if (i % 16 == 0)
            body.set(150.0 + 3200.0 * std::exp(-t / 0.18), 0.8);
        const double attack = std::min(1.0, t / 0.002);
        const double bodyPart = body.low(white) * std::exp(-t / 0.32) * attack;
        const double crackPart = crack.high(white) * std::exp(-t / 0.012);
        boomPhase += (32.0 + 70.0 * std::exp(-t / 0.08)) / sampleRate;
        const double boom = sine(boomPhase) * std::exp(-t / 0.35) * attack;
        brown = brown * 0.995 + white * 0.05;
        const double rumble = rumbleTone.process(static_cast<float>(brown)) * 3.0 *
                              std::exp(-t / 0.55) * std::min(1.0, t / 0.05);
        // Debris: a few late crackles.
        double debris = 0.0;
        if (t > 0.08 && t < 0.7 && random.unit() < 0.0015)
            debris = random.white() * 0.8 * (0.7 - t);
        out[i] = static_cast<float>(bodyPart * 0.9 + crackPart * 0.5 + boom * 0.9 + rumble * 0.6 +
                                    debris);
    }
    addRoom(out, 0.25f, 0.5);
    fadeTail(out, 0.3);
    normalizePeak(out, effectPeak);
    return out;
}

std::vector<float> arrowShot() {
    std::vector<float> out = silence(0.5);
    noiseSource random(0xa77u);
    // The bowstring: a plucked string (Karplus-Strong) a little out of the music's tuning.
    const double stringHz = 150.0;
    std::vector<float> string(static_cast<std::size_t>(sampleRate / stringHz));
    for (float& s : string)
        s = random.white();
    std::size_t at = 0;
    float previous = 0.0f;
    stateVariableFilter snapTone;
    snapTone.set(2600.0, 1.2);
    stateVariableFilter whooshTone;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const float current = string[at];
        string[at] = (current + previous) * 0.5f * 0.992f;
        previous = current;
        at = (at + 1) % string.size();
        const double twang = current * std::exp(-t / 0.12);
        const float white = random.white();
        const double snap = snapTone.band(white) * std::exp(-t / 0.006) * 1.5;
        if (i % 16 == 0)
            whooshTone.set(700.0 + 2200.0 * std::exp(-t / 0.12), 1.6);
        const double whooshEnvelope = std::min(1.0, t / 0.03) * std::exp(-t / 0.11);
        const double whoosh = whooshTone.band(white) * whooshEnvelope;
        out[i] = static_cast<float>(twang * 0.6 + snap + whoosh * 0.9);
    }
    addRoom(out, 0.15f, 0.3);
    fadeTail(out, 0.1);
    normalizePeak(out, effectPeak);
    return out;
}

std::vector<float> bossSound(int volley) {
    noiseSource random(0x7ee0u + volley);
    std::vector<float> out;
    switch (volley % 4) {
    case 0: {
        // The tree wakes: a low horn on B swelling open and closing again, with its fifth.
        out = silence(1.5);
        stateVariableFilter tone;
        const double root = midiToHz(35); // B1
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            const double open = std::sin(pi * std::min(1.0, t / 1.3));
            if (i % 32 == 0)
                tone.set(180.0 + 1300.0 * open * open, 1.4);
            const float saws = sawAt(t * root * 0.998, root) + sawAt(t * root * 1.003, root) +
                               0.7f * sawAt(t * root * 1.5, root * 1.5);
            const double env = std::min(1.0, t / 0.25) * std::exp(-std::max(0.0, t - 0.5) / 0.35);
            out[i] = static_cast<float>((tone.low(saws) * 0.5 + sine(t * root) * 0.6) * env);
        }
        break;
    }
    case 1: {
        // Wood under strain: a creak, then two heavy knocks.
        out = silence(1.4);
        stateVariableFilter creakTone;
        creakTone.set(850.0, 7.0);
        double creakPhase = 0.0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            double s = 0.0;
            if (t < 0.65) {
                const double rate = 28.0 + 60.0 * t + 12.0 * std::sin(t * 23.0);
                const double before = creakPhase;
                creakPhase += rate / sampleRate;
                const double pulse = std::floor(creakPhase) != std::floor(before) ? 1.0 : 0.0;
                const double env = std::min(1.0, t / 0.08) * std::min(1.0, (0.65 - t) / 0.1);
                s += creakTone.band(static_cast<float>(pulse * 6.0 + random.white() * 0.05)) * env;
            }
            for (double knock : {0.72, 0.98}) {
                if (t >= knock) {
                    const double k = t - knock;
                    s += (sine(k * 140.0) + 0.5 * sine(k * 310.0)) * std::exp(-k / 0.09) * 0.9 +
                         random.white() * std::exp(-k / 0.004) * 0.4;
                }
            }
            out[i] = static_cast<float>(s);
        }
        break;
    }
    case 2: {
        // A dark chime: a breath drawn in, then two low bells a tritone apart.
        out = silence(1.8);
        stateVariableFilter breath;
        const double strike = 0.35;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            double s = 0.0;
            if (t < strike) {
                if (i % 32 == 0)
                    breath.set(400.0 + 3000.0 * t / strike, 1.5);
                s += breath.band(random.white()) * (t / strike) * (t / strike) * 0.8;
            } else {
                const double k = t - strike;
                s += (lowBell(k, midiToHz(50)) + 0.8 * lowBell(k, midiToHz(56))) * 0.6 *
                     std::min(1.0, k / 0.002);
            }
            out[i] = static_cast<float>(s);
        }
        break;
    }
    default: {
        // A growl winding up, then a hit.
        out = silence(1.5);
        stateVariableFilter tone;
        double phase = 0.0;
        const double hit = 1.0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            double s = 0.0;
            if (t < hit) {
                const double hz = 50.0 + 70.0 * (t / hit) * (t / hit);
                phase += hz / sampleRate;
                if (i % 32 == 0)
                    tone.set(300.0 + 1500.0 * t / hit, 2.0);
                const double tremolo = 0.6 + 0.4 * sine(t * (8.0 + 10.0 * t));
                s += tone.low(sawAt(phase, hz)) * tremolo * std::min(1.0, t / 0.1) * 0.8;
            } else {
                const double k = t - hit;
                s += sine(k * (45.0 + 120.0 * std::exp(-k / 0.03))) * std::exp(-k / 0.2) +
                     random.white() * std::exp(-k / 0.02) * 0.5;
            }
            out[i] = static_cast<float>(s);
        }
        break;
    }
    }
    addRoom(out, 0.3f, 0.7);
    fadeTail(out, 0.15);
    normalizePeak(out, effectPeak);
    return out;
}

std::vector<float> drumBeat() {
    // Short and punchy: the last level strikes it every few frames.
    std::vector<float> out = silence(0.24);
    noiseSource random(0xd00du);
    stateVariableFilter attackTone;
    attackTone.set(1800.0, 0.8);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        phase += (58.0 + 140.0 * std::exp(-t / 0.018)) / sampleRate;
        const double body = (sine(phase) + 0.35 * sine(phase * 1.9)) * std::exp(-t / 0.07);
        const double skin = attackTone.band(random.white()) * std::exp(-t / 0.008);
        out[i] = static_cast<float>(body + skin * 0.8);
    }
    fadeTail(out, 0.04);
    normalizePeak(out, effectPeak);
    return out;
}

} // namespace snd
