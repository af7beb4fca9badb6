/*
 * Sound helpers for a generator: a sine table filled at start-up, pitch and decibel conversions,
 * filter coefficients, mixing into a stereo buffer, whole-buffer effects (reverb, ping-pong delay,
 * one-pole high and low split, limiter, fade) and level measurement. Effects either return a new
 * buffer of the input's length or change the buffer in place. The stateful ones run through walk,
 * so that on a looped buffer the start continues from the state the end leaves. master joins
 * measurement and limiting: it scales to a target RMS, then pulls peaks under a ceiling.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace snd {

// Entry sineTableSize is the sine of a full turn and repeats entry 0, so the table holds one value
// more than sineTableSize.
float sineTable[sineTableSize + 1];

namespace {

// The lambda runs during this file's static initialisation; the flag is never read, and
// maybe_unused keeps the compiler from warning about it.
[[maybe_unused]] const bool sineTableFilled = [] {
    for (int i = 0; i <= sineTableSize; ++i)
        sineTable[i] = static_cast<float>(std::sin(2.0 * pi * i / sineTableSize));
    return true;
}();

// Runs `body(frame, keep)` over every frame; a looped buffer is walked twice and only the second
// pass is kept, so stateful effects start the loop in the state its end leaves.
template <class Body> void walk(std::size_t frames, bool looped, Body body) {
    // The discarded pass only warms the state: for an 8-frame looped buffer, body is called 16
    // times, and only the last 8 calls have keep set.
    if (looped)
        for (std::size_t i = 0; i < frames; ++i)
            body(i, false);
    for (std::size_t i = 0; i < frames; ++i)
        body(i, true);
}

// A feedback delay line of `length` frames with a one-pole lowpass inside the loop; store carries
// the filtered value from call to call.
class comb {
  public:
    explicit comb(int length) : line(length, 0.0f) {}
    // Returns the sample written `length` calls earlier; damp 0 feeds it back unfiltered, while
    // larger damp keeps more of the previous store and dulls each round trip.
    float process(float in, float feedback, float damp) {
        const float out = line[index];
        store = out * (1.0f - damp) + store * damp;
        // The tiny offset keeps the decaying tail out of the slow denormal range.
        line[index] = in + store * feedback + 1e-20f;
        if (++index == line.size())
            index = 0;
        return out;
    }

  private:
    std::vector<float> line;
    std::size_t index = 0;
    float store = 0.0f;
};

// A delay line with a fixed feedback of 0.5, which thickens the combs' echoes; its output is the
// delayed value minus the input.
class allpass {
  public:
    explicit allpass(int length) : line(length, 0.0f) {}
    float process(float in) {
        const float delayed = line[index];
        line[index] = in + delayed * 0.5f;
        if (++index == line.size())
            index = 0;
        return delayed - in;
    }

  private:
    std::vector<float> line;
    std::size_t index = 0;
};

} // namespace

// MIDI note 69 gives 440 Hz, and each 12 notes doubles it: note 81 gives 880 Hz.
double midiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Amplitude gain: -6 dB gives about 0.501 and 20 dB gives 10.
double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

void stateVariableFilter::set(double cutoffHz, double q) {
    // Keeps the cutoff between 10 Hz and 0.45 of the sample rate, below half the rate, where the
    // tangent grows without bound.
    cutoffHz = std::clamp(cutoffHz, 10.0, sampleRate * 0.45);
    g = std::tan(pi * cutoffHz / sampleRate);
    // k is the damping term: a higher q gives a smaller k and a sharper resonance.
    k = 1.0 / q;
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

void onePoleLowpass::set(double cutoffHz) {
    // The cutoff sets how fast the smoothed value follows its input: a cutoff of sampleRate / 2π
    // gives 1 - e^-1, about 0.632.
    coefficient = 1.0 - std::exp(-2.0 * pi * cutoffHz / sampleRate);
}

void stereoBuffer::addMono(const std::vector<float>& voice, std::size_t start, float gain,
                           float pan, bool wrap) {
    // Equal-power pan: pan -1 maps to angle 0, pan 1 to π/2. At the centre, cos and sin are both
    // √½, and the √2 factor brings each side back to exactly `gain`.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * pi / 4.0;
    const float gl = gain * static_cast<float>(std::cos(angle) * std::sqrt(2.0));
    const float gr = gain * static_cast<float>(std::sin(angle) * std::sqrt(2.0));
    const std::size_t frames = size();
    if (frames == 0)
        return;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        std::size_t at = start + i;
        // With wrap, frames past the end fold onto the start: with 100 frames, start 90 and a
        // 20-frame voice, voice frame 10 lands on frame 0. Without wrap, the rest of the voice is
        // dropped.
        if (at >= frames) {
            if (!wrap)
                break;
            at %= frames;
        }
        left[at] += voice[i] * gl;
        right[at] += voice[i] * gr;
    }
}

void stereoBuffer::addBuffer(const stereoBuffer& other, float gain) {
    // Only the frames both buffers share are mixed; the tail of the longer one is ignored.
    const std::size_t frames = std::min(size(), other.size());
    for (std::size_t i = 0; i < frames; ++i) {
        left[i] += other.left[i] * gain;
        right[i] += other.right[i] * gain;
    }
}

// Both channels are summed to mono and fed to eight parallel combs per side, whose sum then passes
// four allpasses in series.
stereoBuffer reverb(const stereoBuffer& in, const reverbSettings& settings, bool looped) {
    // Freeverb's tunings at 44.1 kHz; the right channel's lines are a little longer.
    static const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allpassLengths[] = {556, 441, 341, 225};
    const int spread = 23;
    std::vector<comb> combsL, combsR;
    std::vector<allpass> passesL, passesR;
    for (int length : combLengths) {
        combsL.emplace_back(length);
        combsR.emplace_back(length + spread);
    }
    for (int length : allpassLengths) {
        passesL.emplace_back(length);
        passesR.emplace_back(length + spread);
    }
    // roomSize 0 gives feedback 0.7 and roomSize 1 gives 0.98; damping 1 gives damp 0.4.
    const float feedback = static_cast<float>(settings.roomSize * 0.28 + 0.7);
    const float damp = static_cast<float>(settings.damping * 0.4);
    // Width 1 gives wet1 = 3 and wet2 = 0, keeping the sides apart; width 0 gives 1.5 each, so
    // both outputs are the same mono mix.
    const float wet1 = static_cast<float>(3.0 * (settings.width / 2.0 + 0.5));
    const float wet2 = static_cast<float>(3.0 * ((1.0 - settings.width) / 2.0));
    const float inputGain = 0.015f;

    stereoBuffer out;
    out.resize(in.size());
    walk(in.size(), looped, [&](std::size_t i, bool keep) {
        const float input = (in.left[i] + in.right[i]) * inputGain;
        float l = 0.0f, r = 0.0f;
        for (std::size_t c = 0; c < combsL.size(); ++c) {
            l += combsL[c].process(input, feedback, damp);
            r += combsR[c].process(input, feedback, damp);
        }
        for (std::size_t a = 0; a < passesL.size(); ++a) {
            l = passesL[a].process(l);
            r = passesR[a].process(r);
        }
        if (keep) {
            out.left[i] = l * wet1 + r * wet2;
            out.right[i] = r * wet1 + l * wet2;
        }
    });
    return out;
}

stereoBuffer pingPongDelay(const stereoBuffer& in, double delaySeconds, double feedback,
                           double toneHz, bool looped) {
    // At least one frame long: a delay of 0.25 s at 44100 Hz rounds to 11025 frames.
    const std::size_t length =
        std::max<std::size_t>(1, static_cast<std::size_t>(delaySeconds * sampleRate + 0.5));
    std::vector<float> lineL(length, 0.0f), lineR(length, 0.0f);
    std::size_t index = 0;
    onePoleLowpass tone;
    tone.set(toneHz);
    const float fb = static_cast<float>(feedback);
    stereoBuffer out;
    out.resize(in.size());
    walk(in.size(), looped, [&](std::size_t i, bool keep) {
        const float dl = lineL[index];
        const float dr = lineR[index];
        // Each echo crosses sides: the input comes out on the left after `length` frames and on
        // the right after 2·length. It then returns to the left after 3·length, scaled by fb and
        // dulled by the tone filter.
        lineL[index] = (in.left[i] + in.right[i]) * 0.5f + tone.process(dr) * fb + 1e-20f;
        lineR[index] = dl;
        if (++index == length)
            index = 0;
        if (keep) {
            out.left[i] = dl;
            out.right[i] = dr;
        }
    });
    return out;
}

namespace {

// One-pole split of each channel: keeps the low part, or what remains above it.
void onePoleSplit(stereoBuffer& buffer, double cutoffHz, bool looped, bool keepHigh) {
    onePoleLowpass l, r;
    l.set(cutoffHz);
    r.set(cutoffHz);
    const stereoBuffer source = buffer;
    walk(buffer.size(), looped, [&](std::size_t i, bool keep) {
        const float lowL = l.process(source.left[i]);
        const float lowR = r.process(source.right[i]);
        if (keep) {
            // The high part is the input minus its low part, so low plus high rebuilds the input
            // exactly.
            buffer.left[i] = keepHigh ? source.left[i] - lowL : lowL;
            buffer.right[i] = keepHigh ? source.right[i] - lowR : lowR;
        }
    });
}

} // namespace

void highpass(stereoBuffer& buffer, double cutoffHz, bool looped) {
    onePoleSplit(buffer, cutoffHz, looped, true);
}

void lowpass(stereoBuffer& buffer, double cutoffHz, bool looped) {
    onePoleSplit(buffer, cutoffHz, looped, false);
}

// The mean square covers both channels together; an empty buffer reads as 0.
double rms(const stereoBuffer& buffer) {
    if (buffer.size() == 0)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < buffer.size(); ++i)
        sum += double(buffer.left[i]) * buffer.left[i] + double(buffer.right[i]) * buffer.right[i];
    return std::sqrt(sum / (2.0 * buffer.size()));
}

// Samples are interleaved by channel. The result is the RMS of the loudest stretch of
// loudnessWindowSeconds, or of the whole input when it is shorter.
double loudestRms(const std::vector<float>& samples, unsigned channels) {
    const std::size_t frames = channels ? samples.size() / channels : 0;
    if (frames == 0)
        return 0.0;
    const std::size_t window =
        std::min(frames, static_cast<std::size_t>(loudnessWindowSeconds * sampleRate));
    // Running sum of squares over the window, slid one frame at a time.
    std::vector<double> energy(frames, 0.0);
    for (std::size_t i = 0; i < frames; ++i)
        for (unsigned c = 0; c < channels; ++c)
            energy[i] += double(samples[i * channels + c]) * samples[i * channels + c];
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i)
        sum += energy[i];
    double loudest = sum;
    for (std::size_t i = window; i < frames; ++i) {
        sum += energy[i] - energy[i - window];
        loudest = std::max(loudest, sum);
    }
    // max with 0 guards against rounding in the running subtraction leaving a tiny negative sum.
    return std::sqrt(std::max(0.0, loudest) / double(window * channels));
}

double toDb(double level) {
    // Silence maps to a floor of -200 dB, so it never yields minus infinity.
    return level > 0.0 ? 20.0 * std::log10(level) : -200.0;
}

double peak(const stereoBuffer& buffer) {
    float p = 0.0f;
    for (std::size_t i = 0; i < buffer.size(); ++i)
        p = std::max({p, std::fabs(buffer.left[i]), std::fabs(buffer.right[i])});
    return p;
}

void scale(stereoBuffer& buffer, double gain) {
    const float g = static_cast<float>(gain);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        buffer.left[i] *= g;
        buffer.right[i] *= g;
    }
}

void limit(stereoBuffer& buffer, double ceiling, double rampSeconds, bool looped) {
    const std::size_t frames = buffer.size();
    if (frames == 0)
        return;
    std::vector<float> gain(frames);
    // Each frame first gets the gain that would put its louder channel exactly on the ceiling.
    for (std::size_t i = 0; i < frames; ++i) {
        const float level = std::max(std::fabs(buffer.left[i]), std::fabs(buffer.right[i]));
        gain[i] = level > ceiling ? static_cast<float>(ceiling / level) : 1.0f;
    }
    // The gain may move by at most step per frame, with the ramp at least one frame long.
    const float step = static_cast<float>(1.0 / std::max(1.0, rampSeconds * sampleRate));
    const int passes = looped ? 2 : 1;
    // Backwards: the gain leans in before each peak...
    float carry = 1.0f;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = frames; i-- > 0;) {
            // With ceiling 1, a lone sample at 2 wants gain 0.5, and the frames before it slope
            // down to it by step each. Taking the min keeps every frame at or below the gain its
            // own peak needs.
            carry = std::min(gain[i], carry + step);
            gain[i] = carry;
        }
    // ...forwards: and recovers after it.
    carry = 1.0f;
    // On a looped buffer the second pass carries the ramp across the wrap, from the end into the
    // start and back.
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < frames; ++i) {
            carry = std::min(gain[i], carry + step);
            gain[i] = carry;
        }
    for (std::size_t i = 0; i < frames; ++i) {
        buffer.left[i] *= gain[i];
        buffer.right[i] *= gain[i];
    }
}

void master(stereoBuffer& buffer, double targetRms, double ceiling, bool looped) {
    const double level = rms(buffer);
    // A silent buffer is left unscaled, which also avoids dividing by zero.
    if (level > 0.0)
        scale(buffer, targetRms / level);
    // After scaling, peaks may exceed the ceiling; a 4 ms ramp pulls them back under it.
    limit(buffer, ceiling, 0.004, looped);
}

void fadeOut(stereoBuffer& buffer, double seconds) {
    const std::size_t frames = buffer.size();
    // Asking for longer than the buffer fades the whole of it.
    const std::size_t length = std::min(frames, static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < length; ++i) {
        const double x = static_cast<double>(i) / length; // 0 at the fade's start
        // A raised cosine: 1 at the fade's start, falling toward 0 at its last frame, without
        // reaching it.
        const float g = static_cast<float>(0.5 + 0.5 * std::cos(pi * x));
        buffer.left[frames - length + i] *= g;
        buffer.right[frames - length + i] *= g;
    }
}

} // namespace snd
