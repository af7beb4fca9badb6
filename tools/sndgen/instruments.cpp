/*
 * Synthesises single mono notes for the music, sample by sample, from the oscillators, noise
 * sources and filters in dsp.h. renderVoice is the only entry point outside this file; it
 * dispatches on the instrument to one voice function and passes only the arguments that voice
 * uses. Each voice sizes its vector from a length in seconds, shapes it with the shared envelope
 * or with decays kept as running products, and most end in a release or short fade so the last
 * sample is at or near zero. Noisy and detuned voices seed their own noiseSource from variant, so
 * a render depends only on its arguments.
 */
#include "instruments.h"

#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace snd {

namespace {

// A negative length is clamped to zero, which gives an empty voice rather than a wrapped-around
// huge size.
std::size_t framesFor(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate);
}

// Attack, decay to a sustain level while held, then a release after the key is let go.
float envelope(double t, double hold, double attack, double decay, double sustain, double release) {
    // The envelope is frozen at its value when the key is released: with hold 0.03 and attack 0.07
    // the release starts from 0.03/0.07, about 0.43, not from the peak.
    const double at = std::min(t, hold);
    double level;
    // Worked case with attack 0.07, decay 0.4, sustain 0.8: at 0.27 s the decay is halfway, so
    // level = 1 - 0.2 * 0.5 = 0.9.
    if (at < attack)
        level = at / attack;
    else if (at < attack + decay)
        level = 1.0 - (1.0 - sustain) * (at - attack) / decay;
    else
        level = sustain;
    if (t > hold) {
        // The release fades quadratically: halfway through it, r is 0.5 and the level is scaled by
        // 0.25; past the end it stays at zero.
        const double r = 1.0 - (t - hold) / release;
        level *= r > 0.0 ? r * r : 0.0;
    }
    return static_cast<float>(level);
}

// Warm detuned saws under a slowly breathing lowpass.
std::vector<float> pad(double hz, double hold, float velocity, std::uint32_t variant) {
    // The attack grows with the note but stays within 0.05 to 0.9 s: a 1 s hold gives 0.4 s, a 4 s
    // hold is capped at 0.9 s.
    const double attack = std::min(0.9, std::max(0.05, hold * 0.4));
    const double release = 1.8;
    std::vector<float> out(framesFor(hold + release));
    // The seed comes from variant, so each variant gets its own detune, oscillator phases and
    // filter motion; the score uses this to make the two sides of a wide pad differ.
    noiseSource random(variant * 2654435761u + 17u);
    const double spread = 0.0045 + 0.002 * random.unit(); // detune, as a ratio
    // The three saws sit just below, at and just above the pitch; the upper one is spread 1.3
    // times further, so the beating is not symmetric.
    const double ratios[] = {1.0 - spread, 1.0, 1.0 + spread * 1.3};
    sawOscillator saws[] = {sawOscillator(random.unit()), sawOscillator(random.unit()),
                            sawOscillator(random.unit())};
    stateVariableFilter filter;
    const double lfoRate = 0.11 + 0.05 * random.unit();
    const double lfoPhase = random.unit();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The cutoff is only recomputed every 64 frames, since the slow LFO barely moves in that
        // time and set() need not run every sample.
        if (i % 64 == 0) {
            const double breath = 0.5 + 0.5 * sine(lfoPhase + t * lfoRate);
            // The cutoff follows the pitch up to a cap and breathes between 55% and 100% of it,
            // plus 250 Hz: at 220 Hz it moves between about 734 and 1130 Hz.
            filter.set(std::min(hz * 4.0, 2400.0) * (0.55 + 0.45 * breath) + 250.0, 0.8);
        }
        float s = 0.0f;
        for (int o = 0; o < 3; ++o)
            s += saws[o].next(hz * ratios[o]);
        const float sub = sine(t * hz) * 0.6f;
        const float env = envelope(t, hold, attack, 1.0, 0.85, release);
        out[i] = (filter.low(s * 0.3f) + sub * 0.5f) * env * velocity;
    }
    return out;
}

// A glassy two-operator pluck: bright at the strike, mellow as it rings.
std::vector<float> pluck(double hz, double hold, float velocity) {
    // Lower notes ring longer, within 0.25 to 0.9 s: at 330 Hz the decay constant is exactly 0.55
    // s.
    const double decay = std::clamp(0.55 * std::pow(330.0 / hz, 0.3), 0.25, 0.9);
    // The note ends at five decay constants or three after the release, whichever is sooner: at
    // 330 Hz held 0.5 s, min(2.75, 2.15) gives 2.15 s.
    const double length = std::min(decay * 5.0, hold + decay * 3.0);
    std::vector<float> out(framesFor(length));
    const double fadeFrom = length - 0.05;
    // Exponential decays kept as running products.
    const double ringStep = std::exp(-1.0 / (decay * sampleRate));
    const double brightStep = std::exp(-1.0 / (0.09 * sampleRate));
    const double edgeStep = std::exp(-1.0 / (0.05 * sampleRate));
    double ring = 1.0, bright = 1.0, edge = 1.0;
    // The modulation index grows with velocity, from 0.08 at velocity 0 to 0.30 at 1, and bright
    // then decays it towards the 0.03 floor, so the tone mellows as it rings.
    const double strikeIndex = 0.22 * velocity + 0.08;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double index = strikeIndex * bright + 0.03;
        const float modulator = sine(t * hz * 2.0);
        const float tone = sine(t * hz + index * modulator) +
                           0.15f * sine(t * hz * 3.0) * static_cast<float>(edge);
        // A 3 ms ramp at the start and the 50 ms fade below keep both ends of the buffer free of
        // clicks.
        double env = ring * std::min(1.0, t / 0.003);
        if (t > fadeFrom)
            env *= std::max(0.0, (length - t) / 0.05);
        out[i] = tone * static_cast<float>(env) * velocity * 0.5f;
        ring *= ringStep;
        bright *= brightStep;
        edge *= edgeStep;
    }
    return out;
}

// Struck bar: a few inharmonic partials, the high ones dying first.
std::vector<float> bell(double hz, float velocity, std::uint32_t variant) {
    struct partial {
        double ratio, amplitude, decay;
    };
    static const partial partials[] = {{1.0, 1.0, 2.0},   {2.0, 0.32, 1.1},   {3.0, 0.1, 0.6},
                                       {4.07, 0.2, 0.42}, {5.43, 0.09, 0.28}, {6.8, 0.05, 0.18}};
    // Partials decay slower for lower notes: at 523 Hz the scale is 1 and the fundamental's
    // constant is 2 s.
    const double decayScale = std::pow(523.0 / hz, 0.35);
    // The length is capped at 1.3 times 3.6 s, about 4.7 s, even where the decays go on scaling
    // up; the fade over the last 0.1 s ends whatever is still ringing.
    const double length = 3.6 * std::min(1.3, decayScale);
    std::vector<float> out(framesFor(length));
    noiseSource random(variant * 747796405u + 3u);
    stateVariableFilter strike;
    strike.set(std::min(hz * 6.0, 9000.0), 1.5);
    // Partials under the Nyquist limit, each with its running amplitude and per-frame decay.
    struct ringing {
        double ratio, amplitude, step;
    };
    std::vector<ringing> ring;
    // Partials at or above 0.45 of the sample rate are left out so that no partial aliases; for
    // very high notes only the fundamental may remain.
    for (const partial& p : partials)
        if (hz * p.ratio < sampleRate * 0.45)
            ring.push_back(
                {p.ratio, p.amplitude, std::exp(-1.0 / (p.decay * decayScale * sampleRate))});
    const double clickStep = std::exp(-1.0 / (0.004 * sampleRate));
    double click = 1.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double s = 0.0;
        // Amplitudes are copied into ring, so decaying them leaves the static table untouched for
        // the next note.
        for (ringing& r : ring) {
            s += r.amplitude * sine(t * hz * r.ratio);
            r.amplitude *= r.step;
        }
        // The noise is band-passed near the strike frequency and gated by click, which dies with a
        // 4 ms time constant.
        const float strikeNoise = strike.band(random.white()) * static_cast<float>(click);
        click *= clickStep;
        double env = std::min(1.0, t / 0.002);
        if (t > length - 0.1)
            env *= std::max(0.0, (length - t) / 0.1);
        out[i] = static_cast<float>((s * 0.45 + strikeNoise * 0.15) * env) * velocity;
    }
    return out;
}

// A soft, breathy, flute-like voice for long melodies.
std::vector<float> lead(double hz, double hold, float velocity, std::uint32_t variant) {
    const double release = 0.35;
    std::vector<float> out(framesFor(hold + release));
    noiseSource random(variant * 2891336453u + 5u);
    stateVariableFilter breath;
    breath.set(std::min(hz * 2.0, 8000.0), 2.0);
    // The phase is accumulated rather than taken as t * hz, because vibrato makes the frequency
    // vary and only a running sum keeps the waveform continuous.
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Vibrato is absent for the first 0.3 s and reaches its full depth of 0.45% of the pitch
        // at 0.8 s, so short notes stay steady.
        const double vibratoDepth = 0.0045 * std::clamp((t - 0.3) / 0.5, 0.0, 1.0);
        phase += hz * (1.0 + vibratoDepth * sine(t * 5.2)) / sampleRate;
        const float tone = sine(phase) + 0.22f * sine(phase * 2.0) + 0.07f * sine(phase * 3.0);
        const float air = breath.band(random.white()) * 0.12f;
        const float env = envelope(t, hold, 0.07, 0.4, 0.8, release);
        out[i] = (tone + air) * env * velocity * 0.45f;
    }
    return out;
}

// Round sine bass with a little edge from a filtered saw.
std::vector<float> bass(double hz, double hold, float velocity) {
    const double release = 0.12;
    std::vector<float> out(framesFor(hold + release));
    sawOscillator saw;
    stateVariableFilter filter;
    // The saw is lowpassed at four times the pitch, so the edge keeps only its lower harmonics on
    // every note.
    filter.set(hz * 4.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const float body = sine(t * hz) + 0.2f * sine(t * hz * 2.0);
        const float edge = filter.low(saw.next(hz)) * 0.35f;
        const float env = envelope(t, hold, 0.008, 0.35, 0.7, release);
        out[i] = (body + edge) * env * velocity * 0.7f;
    }
    return out;
}

std::vector<float> kick(float velocity, std::uint32_t variant) {
    std::vector<float> out(framesFor(0.45));
    noiseSource random(variant + 101u);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The pitch sweeps from 142 Hz at the strike down to 47 Hz; phase is accumulated for the
        // same reason as in the lead.
        phase += (47.0 + 95.0 * std::exp(-t / 0.032)) / sampleRate;
        const double body = sine(phase) * std::exp(-t / 0.17);
        // The beater's click eases in over half a millisecond: from nothing it would be a step.
        const double click =
            random.white() * std::exp(-t / 0.0015) * std::min(1.0, t / 0.0005) * 0.25;
        // The last 50 ms fade linearly to zero: at 0.425 s the tail factor is 0.5.
        const double tail = t > 0.4 ? (0.45 - t) / 0.05 : 1.0;
        out[i] = static_cast<float>((body + click) * tail) * velocity;
    }
    return out;
}

// A soft snare-like snap: three quick noise bursts over a short tone.
std::vector<float> snap(float velocity, std::uint32_t variant) {
    std::vector<float> out(framesFor(0.35));
    noiseSource random(variant + 202u);
    stateVariableFilter filter;
    filter.set(1900.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The burst is a 80 ms decay plus three spikes of 0.5 at 0, 9 and 18 ms, each dying in 6
        // ms; at t = 0 it is already 1.5.
        double burst = std::exp(-t / 0.08);
        for (double at : {0.0, 0.009, 0.018})
            if (t >= at)
                burst += 0.5 * std::exp(-(t - at) / 0.006);
        const double noise = filter.band(random.white()) * burst;
        const double tone = sine(t * 190.0) * std::exp(-t / 0.035) * 0.5;
        const double tail = t > 0.3 ? (0.35 - t) / 0.05 : 1.0;
        out[i] = static_cast<float>((noise * 0.9 + tone) * tail) * velocity;
    }
    return out;
}

std::vector<float> hat(float velocity, std::uint32_t variant, double decay) {
    // Six time constants leave exp(-6), about 0.25% of the level, so the cut is near silence; the
    // closed hat lasts 0.168 s, the open one 0.96 s.
    const double length = decay * 6.0;
    std::vector<float> out(framesFor(length));
    noiseSource random(variant + 303u);
    stateVariableFilter filter;
    filter.set(7500.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double env = std::exp(-t / decay) * std::min(1.0, t / 0.0005);
        out[i] = static_cast<float>(filter.high(random.white()) * env * 0.5) * velocity;
    }
    return out;
}

std::vector<float> shaker(float velocity, std::uint32_t variant) {
    std::vector<float> out(framesFor(0.2));
    noiseSource random(variant + 404u);
    stateVariableFilter filter;
    filter.set(5500.0, 1.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // A 12 ms linear rise times a 45 ms decay gives a soft onset rather than a hit.
        const double env = std::min(1.0, t / 0.012) * std::exp(-t / 0.045);
        out[i] = static_cast<float>(filter.band(random.white()) * env * 0.6) * velocity;
    }
    return out;
}

} // namespace

std::vector<float> renderVoice(instrument kind, double hz, double holdSeconds, float velocity,
                               std::uint32_t variant) {
    // The drums ignore hz and hold, the bell ignores hold, and pluck and bass ignore variant.
    switch (kind) {
    case instrument::pad:
        return pad(hz, holdSeconds, velocity, variant);
    case instrument::pluck:
        return pluck(hz, holdSeconds, velocity);
    case instrument::bell:
        return bell(hz, velocity, variant);
    case instrument::lead:
        return lead(hz, holdSeconds, velocity, variant);
    case instrument::bass:
        return bass(hz, holdSeconds, velocity);
    case instrument::kick:
        return kick(velocity, variant);
    case instrument::snap:
        return snap(velocity, variant);
    case instrument::hat:
        return hat(velocity, variant, 0.028);
    case instrument::openHat:
        return hat(velocity, variant, 0.16);
    case instrument::shaker:
        return shaker(velocity, variant);
    }
    // A kind outside the enum falls through to an empty voice.
    return {};
}

} // namespace snd
