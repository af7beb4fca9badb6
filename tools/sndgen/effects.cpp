#include "effects.h"

#include "dsp.h"
#include "instruments.h"
#include "score.h"

#include <algorithm>
#include <cmath>

namespace snd {

namespace {

// No effect peaks above this. Lossy coding overshoots the sharpest limited attacks by up to 2 dB,
// so the ceiling leaves room for it under full scale.
constexpr double effectPeak = 0.7;

// Loudness over the music, in dB, by role. What the player does is heard clearly over the music;
// the dangers (blast, arrow, the tree) stand out further; the arc's hum sits under the music, as
// it may drone on for a whole level.
constexpr double everyStep = 3.5;   // jump and landing: heard every few seconds
constexpr double playerEvent = 5.5; // push, button, melt, a block falling
constexpr double bigEvent = 6.5;    // death, exit, teleport, cloning
constexpr double danger = 8.5;      // the tree's volleys
constexpr double arrow = 7.5;       // a hiss that would code past full scale any louder
constexpr double blast = 10.0;      // the loudest: nothing is louder than an explosion
constexpr double drum = 5.0;        // struck every few frames on the drum level
constexpr double hum = -5.0;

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

// Brings a sound's loudest stretch to `overMusicDb` above the music under the peak ceiling. The
// limiter only ever lowers the level, so a few rounds of scaling and limiting settle on it.
std::vector<float> masterEffect(const std::vector<float>& sound, bool looped, double overMusicDb) {
    const double target = dbToGain(musicRmsDb + overMusicDb);
    stereoBuffer buffer;
    buffer.left = sound;
    buffer.right = sound;
    for (int round = 0; round < 6; ++round) {
        const double level = loudestRms(buffer.left, 1);
        if (level > 0.0)
            scale(buffer, target / level);
        limit(buffer, effectPeak, 0.003, looped);
    }
    return buffer.left;
}

// Adds one of the music's instruments at `seconds`, so the game's chimes share its voices.
void addVoice(std::vector<float>& sound, instrument kind, const char* note, double seconds,
              double holdSeconds, float gain, std::uint32_t variant = 1) {
    const double hz = midiToHz(noteNumber(note));
    const std::vector<float> voice = renderVoice(kind, hz, holdSeconds, 1.0f, variant);
    const std::size_t start = static_cast<std::size_t>(seconds * sampleRate);
    for (std::size_t i = 0; i < voice.size() && start + i < sound.size(); ++i)
        sound[start + i] += voice[i] * gain;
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

    return masterEffect(out, true, hum);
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
    return masterEffect(out, false, blast);
}

std::vector<float> arrowShot() {
    std::vector<float> out = silence(0.5);
    noiseSource random(0xa77u);
    // The bowstring: a plucked string (Karplus-Strong) a little out of the music's tuning.
    const double stringHz = 150.0;
    std::vector<float> string(static_cast<std::size_t>(sampleRate / stringHz));
    for (float& s : string)
        s = random.white();
    // A softened pluck: raw white noise in the string's first period codes with overshoots past
    // full scale once the arrow is mixed loud.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < string.size(); ++i)
            string[i] = 0.5f * (string[i] + string[(i + 1) % string.size()]);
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
    return masterEffect(out, false, arrow);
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
    return masterEffect(out, false, danger);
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
    return masterEffect(out, false, drum);
}

std::vector<float> jump() {
    // Heard on every jump: a soft chirp up an octave, over before the hero is at the top.
    std::vector<float> out = silence(0.2);
    noiseSource random(0x1u);
    stateVariableFilter puffTone;
    puffTone.set(2400.0, 0.9);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double hz = midiToHz(69) * std::pow(2.0, std::min(1.0, t / 0.08));
        phase += hz / sampleRate;
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.045);
        const double tone = sine(phase) + 0.25 * sine(phase * 2.0) + 0.08 * sine(phase * 3.0);
        const double puff = puffTone.band(random.white()) * std::exp(-t / 0.02) * 0.5;
        out[i] = static_cast<float>(tone * env + puff);
    }
    addRoom(out, 0.1f, 0.3);
    fadeTail(out, 0.05);
    return masterEffect(out, false, everyStep);
}

std::vector<float> landing() {
    // Feet meeting stone after a fall: a soft knock and a scuff, the weight carried in the
    // middle, not in a boom small speakers would drop.
    std::vector<float> out = silence(0.16);
    noiseSource random(0x2u);
    stateVariableFilter scuffTone;
    scuffTone.set(1300.0, 0.8);
    stateVariableFilter bodyTone;
    bodyTone.set(520.0, 1.2);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        phase += (150.0 + 120.0 * std::exp(-t / 0.01)) / sampleRate;
        const double thump = sine(phase) * std::exp(-t / 0.03) * 0.5;
        const double knock = (sine(t * 410.0) + 0.4 * sine(t * 730.0)) * std::exp(-t / 0.022);
        const float white = random.white();
        const double body = bodyTone.band(white) * std::exp(-t / 0.03) * 1.2;
        const double scuff = scuffTone.band(white) * std::exp(-t / 0.015) * 0.8;
        out[i] =
            static_cast<float>((thump + knock * 0.6 + body + scuff) * std::min(1.0, t / 0.001));
    }
    fadeTail(out, 0.04);
    return masterEffect(out, false, everyStep);
}

std::vector<float> death() {
    // A pop as the hero bursts, then its note falling away: a glide down two octaves and three
    // plucks down the D minor chord, the theme's key gone dark.
    std::vector<float> out = silence(0.95);
    noiseSource random(0x3u);
    stateVariableFilter popTone;
    popTone.set(2800.0, 0.9);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double hz = midiToHz(74) * std::pow(2.0, -2.0 * std::min(1.0, t / 0.6)) *
                          (1.0 + 0.02 * sine(t * 9.0));
        phase += hz / sampleRate;
        const double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.3);
        const double glide = (sine(phase) + 0.35 * sine(phase * 2.0) + 0.15 * sine(phase * 3.0));
        const double pop = popTone.band(random.white()) * std::exp(-t / 0.012) * 1.5;
        out[i] = static_cast<float>(glide * env * 0.5 + pop * std::min(1.0, t / 0.0008));
    }
    addVoice(out, instrument::pluck, "A4", 0.06, 0.15, 0.9);
    addVoice(out, instrument::pluck, "F4", 0.18, 0.15, 0.9);
    addVoice(out, instrument::pluck, "D4", 0.30, 0.3, 1.0);
    addRoom(out, 0.25f, 0.6);
    fadeTail(out, 0.2);
    return masterEffect(out, false, bigEvent);
}

std::vector<float> exitReached() {
    // The way on: the bells run up the D major chord, with a shimmer of air rising under them.
    std::vector<float> out = silence(1.3);
    noiseSource random(0x4u);
    stateVariableFilter air;
    const char* const notes[] = {"D5", "F#5", "A5", "D6"};
    for (int n = 0; n < 4; ++n)
        addVoice(out, instrument::bell, notes[n], 0.075 * n, 0.3, n == 3 ? 1.0f : 0.75f,
                 static_cast<std::uint32_t>(n + 1));
    addVoice(out, instrument::pluck, "A4", 0.0, 0.4, 0.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        if (i % 32 == 0)
            air.set(3000.0 + 4000.0 * std::min(1.0, t / 0.4), 1.2);
        const double swell = std::min(1.0, t / 0.25) * std::exp(-std::max(0.0, t - 0.25) / 0.2);
        out[i] += static_cast<float>(air.band(random.white()) * swell * 0.12);
    }
    addRoom(out, 0.3f, 0.7);
    fadeTail(out, 0.3);
    return masterEffect(out, false, bigEvent);
}

std::vector<float> buttonPress() {
    // A latch clicks home and a small two-note blip answers: up a fourth, something switched on.
    std::vector<float> out = silence(0.3);
    noiseSource random(0x5u);
    stateVariableFilter clickTone;
    clickTone.set(3200.0, 1.4);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double click =
            clickTone.band(random.white()) * std::exp(-t / 0.004) * std::min(1.0, t / 0.0005);
        const double body = sine(t * 1150.0) * std::exp(-t / 0.008) * 0.4;
        out[i] = static_cast<float>(click * 1.6 + body);
    }
    addVoice(out, instrument::pluck, "A5", 0.012, 0.05, 0.7);
    addVoice(out, instrument::pluck, "D6", 0.065, 0.08, 0.8);
    fadeTail(out, 0.08);
    return masterEffect(out, false, playerEvent);
}

std::vector<float> push() {
    // Stone dragged over stone: a gritty scrape whose grain comes from the block catching and
    // slipping, in the middle of the range where a scrape lives.
    std::vector<float> out = silence(0.38);
    noiseSource random(0x6u);
    stateVariableFilter grit;
    grit.set(750.0, 1.3);
    stateVariableFilter rasp;
    rasp.set(2600.0, 1.8);
    onePoleLowpass grain;
    grain.set(60.0);
    float catchLevel = 1.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        if (i % 220 == 0)
            catchLevel = 0.3f + 0.7f * random.unit();
        const float rough = grain.process(catchLevel);
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (0.38 - t) / 0.12);
        const float white = random.white();
        const double stutter = 0.75 + 0.25 * sine(t * 23.0);
        out[i] = static_cast<float>((grit.band(white) + rasp.band(white) * 0.15) * rough * env *
                                    stutter);
    }
    return masterEffect(out, false, playerEvent);
}

std::vector<float> teleport() {
    // Folded through space: a shimmering sweep up three octaves that lands on two bells.
    std::vector<float> out = silence(0.75);
    noiseSource random(0x7u);
    stateVariableFilter whoosh;
    double phase = 0.0;
    const double sweep = 0.3;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double x = std::min(1.0, t / sweep);
        const double hz = 300.0 * std::pow(2.0, 3.0 * x * x);
        phase += hz / sampleRate;
        if (i % 32 == 0)
            whoosh.set(std::min(9000.0, hz * 1.8), 2.0);
        const double shimmer = 0.7 + 0.3 * sine(t * 28.0);
        const double env =
            std::min(1.0, t / 0.02) * (t < sweep ? 1.0 : std::exp(-(t - sweep) / 0.05));
        const double tone = sine(phase + 0.6 * sine(phase * 1.5));
        const double air = whoosh.band(random.white()) * 0.6;
        out[i] = static_cast<float>((tone * 0.5 + air) * shimmer * env);
    }
    addVoice(out, instrument::bell, "A5", sweep - 0.01, 0.2, 0.7, 2);
    addVoice(out, instrument::bell, "E6", sweep + 0.02, 0.2, 0.5, 3);
    addRoom(out, 0.3f, 0.6);
    fadeTail(out, 0.2);
    return masterEffect(out, false, bigEvent);
}

std::vector<float> cloning() {
    // One note becomes two: a voice on D splits, its twin sliding up to the fifth, over the
    // crackle of the machine's sparks.
    std::vector<float> out = silence(0.7);
    noiseSource random(0x8u);
    stateVariableFilter sparkTone;
    sparkTone.set(4200.0, 1.5);
    double stay = 0.0, split = 0.0;
    float spark = 0.0f;
    const double base = midiToHz(74);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double glide = std::clamp((t - 0.08) / 0.18, 0.0, 1.0);
        stay += base * 1.002 / sampleRate;
        split +=
            base * std::pow(2.0, 7.0 / 12.0 * glide * glide * (3.0 - 2.0 * glide)) / sampleRate;
        const auto voice = [](double p) {
            return sine(p) + 0.3 * sine(p * 3.0) + 0.1 * sine(p * 5.0);
        };
        const double env = std::min(1.0, t / 0.008) * std::exp(-t / 0.22);
        if (t < 0.35 && random.unit() < 0.004)
            spark = 1.0f;
        spark *= 0.997f;
        const double crackle = sparkTone.band(random.white() * spark) * 0.4;
        out[i] = static_cast<float>((voice(stay) + voice(split)) * env * 0.35 + crackle);
    }
    addRoom(out, 0.2f, 0.5);
    fadeTail(out, 0.15);
    return masterEffect(out, false, bigEvent);
}

std::vector<float> melt() {
    // Glass giving way under the beam: a sizzle, a glassy ring that sags in pitch, and a drip.
    std::vector<float> out = silence(0.85);
    noiseSource random(0x9u);
    stateVariableFilter sizzleTone;
    sizzleTone.set(4200.0, 0.8);
    static const double ratios[] = {1.0, 2.32, 4.25};
    static const double levels[] = {1.0, 0.5, 0.25};
    double phases[3] = {0.0, 0.0, 0.0};
    double dripPhase = 0.0;
    const double dripAt = 0.48;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double sag = 1400.0 * std::pow(2.0, -0.6 * std::min(1.0, t / 0.6));
        double ring = 0.0;
        for (int p = 0; p < 3; ++p) {
            phases[p] += sag * ratios[p] / sampleRate;
            ring += levels[p] * sine(phases[p]) * std::exp(-t * (3.0 + 3.0 * p));
        }
        const double crackle = random.unit() < 0.02 ? 2.0 : 1.0;
        const double sizzle = sizzleTone.band(random.white()) * crackle * std::min(1.0, t / 0.05) *
                              std::exp(-t / 0.3);
        double drip = 0.0;
        if (t >= dripAt) {
            const double k = t - dripAt;
            dripPhase += (1300.0 * std::exp(-k / 0.02) + 500.0) / sampleRate;
            drip = sine(dripPhase) * std::exp(-k / 0.04) * std::min(1.0, k / 0.002);
        }
        out[i] =
            static_cast<float>(ring * 0.5 * std::min(1.0, t / 0.01) + sizzle * 0.3 + drip * 0.5);
    }
    addRoom(out, 0.2f, 0.4);
    fadeTail(out, 0.15);
    return masterEffect(out, false, playerEvent);
}

std::vector<float> blockFall() {
    // Cracked stone letting go: two sharp cracks, a grinding knock, and grit trickling after it.
    std::vector<float> out = silence(0.65);
    noiseSource random(0xau);
    stateVariableFilter crackTone;
    crackTone.set(2200.0, 0.8);
    stateVariableFilter grindTone;
    grindTone.set(450.0, 1.1);
    stateVariableFilter gritTone;
    gritTone.set(3500.0, 1.6);
    float pebble = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const float white = random.white();
        double crack = 0.0;
        for (double at : {0.0, 0.035})
            if (t >= at)
                crack += std::exp(-(t - at) / 0.007) * std::min(1.0, (t - at) / 0.0005);
        const double knock = (sine(t * 240.0) + 0.7 * sine(t * 515.0)) * std::exp(-t / 0.07);
        const double grind = grindTone.band(white) * std::min(1.0, t / 0.03) * std::exp(-t / 0.15);
        if (t > 0.05 && random.unit() < 0.0025 * std::exp(-t / 0.25))
            pebble = 0.4f + 0.6f * random.unit();
        pebble *= 0.995f;
        const double grit = gritTone.band(white * pebble);
        out[i] = static_cast<float>(crackTone.band(white) * crack * 1.6 + knock * 0.5 +
                                    grind * 1.1 + grit * 0.5);
    }
    addRoom(out, 0.2f, 0.5);
    fadeTail(out, 0.12);
    return masterEffect(out, false, playerEvent);
}

} // namespace snd
