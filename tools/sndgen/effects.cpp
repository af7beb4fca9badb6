#include "effects.h"

#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace snd {

namespace {

constexpr double effectPeak = 0.8; // no effect peaks above this
// Every effect, the hum included, is mastered to one RMS, the music's: none leaps out of the mix
// and none is lost under it.
constexpr double effectRms = 0.12;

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

// Brings a sound to the effects' RMS under their peak ceiling. The limiter only ever lowers the
// level, so a few rounds of scaling and limiting settle on the target.
std::vector<float> masterEffect(const std::vector<float>& sound, bool looped) {
    stereoBuffer buffer;
    buffer.left = sound;
    buffer.right = sound;
    for (int round = 0; round < 4; ++round) {
        double sum = 0.0;
        for (float s : buffer.left)
            sum += double(s) * s;
        const double level = std::sqrt(sum / std::max<std::size_t>(1, buffer.size()));
        if (level > 0.0)
            scale(buffer, effectRms / level);
        limit(buffer, effectPeak, 0.003, looped);
    }
    return buffer.left;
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

    return masterEffect(out, true);
}

std::vector<float> explosion() {
    // Small speakers give nothing below 150 Hz: the weight of the blast is carried by a
    // mid-range roar and crunch, with only a short thump underneath.
    std::vector<float> out = silence(1.4);
    noiseSource random(0xb00fu);
    stateVariableFilter roar;
    stateVariableFilter crunch;
    crunch.set(900.0, 1.1);
    stateVariableFilter crack;
    crack.set(2500.0, 0.7);
    stateVariableFilter rumbleTone;
    double boomPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const float white = random.white();
        if (i % 16 == 0) {
            roar.set(500.0 + 3000.0 * std::exp(-t / 0.16), 0.8);
            rumbleTone.set(320.0 + 300.0 * std::exp(-t / 0.3), 0.9);
        }
        const double attack = std::min(1.0, t / 0.002);
        const double roarPart = roar.low(white) * std::exp(-t / 0.3) * attack;
        const double crunchPart = crunch.band(white) * std::exp(-t / 0.12) * attack * 1.6;
        const double crackPart = crack.high(white) * std::exp(-t / 0.012);
        boomPhase += (70.0 + 90.0 * std::exp(-t / 0.06)) / sampleRate;
        const double boom = sine(boomPhase) * std::exp(-t / 0.12) * attack;
        // The rubble settling: a lower roll that outlasts the blast.
        const double rumble =
            rumbleTone.band(white) * std::exp(-t / 0.45) * std::min(1.0, t / 0.04) * 1.4;
        // Debris: a few late crackles.
        double debris = 0.0;
        if (t > 0.08 && t < 0.7 && random.unit() < 0.0015)
            debris = random.white() * 0.8 * (0.7 - t);
        out[i] = static_cast<float>(roarPart * 0.9 + crunchPart + crackPart * 0.5 + boom * 0.7 +
                                    rumble * 0.6 + debris);
    }
    addRoom(out, 0.25f, 0.5);
    fadeTail(out, 0.3);
    return masterEffect(out, false);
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
    return masterEffect(out, false);
}

std::vector<float> bossSound(int volley) {
    noiseSource random(0x7ee0u + volley);
    std::vector<float> out;
    switch (volley % 4) {
    case 0: {
        // The tree wakes: a horn on B swelling open and closing again, with its fifth.
        out = silence(1.5);
        stateVariableFilter tone;
        stateVariableFilter thin; // keeps the fundamental from swamping small speakers
        thin.set(170.0, 0.7);
        const double root = midiToHz(47); // B2
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            const double open = std::sin(pi * std::min(1.0, t / 1.3));
            if (i % 32 == 0)
                tone.set(300.0 + 1800.0 * open * open, 1.4);
            const float saws = sawAt(t * root * 0.998, root) + sawAt(t * root * 1.003, root) +
                               0.7f * sawAt(t * root * 1.5, root * 1.5);
            const double env = std::min(1.0, t / 0.25) * std::exp(-std::max(0.0, t - 0.5) / 0.35);
            const float horn = thin.high(tone.low(saws));
            out[i] = static_cast<float>((horn * 0.6 + sine(t * root * 2.0) * 0.2) * env);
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
                    s += (sine(k * 190.0) + 0.6 * sine(k * 430.0)) * std::exp(-k / 0.09) * 0.9 +
                         random.white() * std::exp(-k / 0.006) * 0.5;
                }
            }
            out[i] = static_cast<float>(s);
        }
        break;
    }
    case 2: {
        // A dark chime: a breath drawn in, then two bells a tritone apart. The breath dies away
        // under the bells instead of stopping dead.
        out = silence(1.8);
        stateVariableFilter breath;
        const double strike = 0.35;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            const double rise = std::min(1.0, t / strike);
            if (i % 32 == 0)
                breath.set(400.0 + 3000.0 * rise, 1.5);
            const double breathEnvelope = t < strike ? rise * rise : std::exp(-(t - strike) / 0.05);
            double s = breath.band(random.white()) * breathEnvelope * 0.8;
            if (t >= strike) {
                const double k = t - strike;
                s += (lowBell(k, midiToHz(62)) + 0.8 * lowBell(k, midiToHz(68))) * 0.6 *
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
        stateVariableFilter hitTone;
        hitTone.set(700.0, 0.9);
        stateVariableFilter thin;
        thin.set(160.0, 0.7);
        double phase = 0.0;
        const double hit = 1.0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            double s = 0.0;
            if (t < hit) {
                const double hz = 80.0 + 110.0 * (t / hit) * (t / hit);
                phase += hz / sampleRate;
                if (i % 32 == 0)
                    tone.set(700.0 + 2200.0 * t / hit, 2.0);
                const double tremolo = 0.6 + 0.4 * sine(t * (8.0 + 10.0 * t));
                s += thin.high(tone.low(sawAt(phase, hz))) * tremolo * std::min(1.0, t / 0.1) * 0.8;
            } else {
                const double k = t - hit;
                s += sine(k * (90.0 + 160.0 * std::exp(-k / 0.03))) * std::exp(-k / 0.2) * 0.5 +
                     hitTone.band(random.white()) * std::exp(-k / 0.06) * 1.4;
            }
            out[i] = static_cast<float>(s);
        }
        break;
    }
    }
    addRoom(out, 0.3f, 0.7);
    fadeTail(out, 0.15);
    return masterEffect(out, false);
}

std::vector<float> drumBeat() {
    // Short and punchy: the last level strikes it every few frames. A tom rather than a kick:
    // its membrane's upper modes and the stick's slap carry on small speakers.
    std::vector<float> out = silence(0.24);
    noiseSource random(0xd00du);
    stateVariableFilter slapTone;
    slapTone.set(1800.0, 0.8);
    static const double modes[] = {1.0, 1.59, 2.14, 2.65};
    static const double modeLevels[] = {0.6, 0.7, 0.65, 0.5};
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        phase += (150.0 + 100.0 * std::exp(-t / 0.02)) / sampleRate;
        double body = 0.0;
        for (int m = 0; m < 4; ++m)
            body +=
                modeLevels[m] * sine(phase * modes[m]) * std::exp(-t / (0.07 / (1.0 + m * 0.5)));
        const double slap = slapTone.band(random.white()) * std::exp(-t / 0.01);
        out[i] = static_cast<float>(body + slap * 1.5);
    }
    fadeTail(out, 0.04);
    return masterEffect(out, false);
}

} // namespace snd
