#pragma once

// Building blocks of the synthesiser: oscillators, noise, filters, the stereo buffer and the
// effects that run over a whole mix. Everything is deterministic: the same files on every run.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace snd {

constexpr int sampleRate = 44100;
constexpr double pi = 3.14159265358979323846;

// The mix. Music sits at one RMS; every effect is set by the RMS of its loudest stretch, so a
// short blip and a long roar that sound equally loud measure alike.
constexpr double musicRmsDb = -21.0;
constexpr double loudnessWindowSeconds = 0.3;

constexpr int sineTableSize = 4096;
// One period of a sine and its first sample again, for interpolation; filled at start-up.
extern float sineTable[sineTableSize + 1];

// sin(2 pi phase) from the table, phase in cycles (any real number).
inline float sine(double phase) {
    double p = phase - static_cast<double>(static_cast<long long>(phase));
    if (p < 0.0)
        p += 1.0;
    const double position = p * sineTableSize;
    int i = static_cast<int>(position);
    const float frac = static_cast<float>(position - i);
    if (i >= sineTableSize)
        i = 0;
    return sineTable[i] + (sineTable[i + 1] - sineTable[i]) * frac;
}
double midiToHz(double midi);
double dbToGain(double db);

// xorshift32: our own generator, so the noise is the same whatever the standard library.
class noiseSource {
  public:
    explicit noiseSource(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    // Uniform in [0, 1).
    float unit() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
    }
    // Uniform in [-1, 1).
    float white() { return unit() * 2.0f - 1.0f; }

  private:
    std::uint32_t state;
};

// Band-limited sawtooth (polyBLEP), phase kept in cycles.
class sawOscillator {
  public:
    explicit sawOscillator(double startPhase = 0.0) : phase(startPhase) {}
    float next(double hz);

  private:
    double phase;
};

// Zavalishin's state-variable filter: stable under fast cutoff changes.
class stateVariableFilter {
  public:
    struct outputs {
        float low, band, high;
    };
    void set(double cutoffHz, double q);
    outputs process(float in);
    float low(float in) { return process(in).low; }
    float band(float in) { return process(in).band; }
    float high(float in) { return process(in).high; }

  private:
    double g = 0.1, k = 1.4, a1 = 0, a2 = 0, a3 = 0;
    double ic1 = 0, ic2 = 0;
};

class onePoleLowpass {
  public:
    void set(double cutoffHz);
    float process(float in) {
        state += coefficient * (in - state);
        return static_cast<float>(state);
    }

  private:
    double coefficient = 1.0;
    double state = 0.0;
};

// A sawtooth at phase p (0 to 1) whose step is softened by polyBLEP over one sample of dt.
inline double polyBlepSaw(double p, double dt) {
    double value = 2.0 * p - 1.0;
    if (p < dt) {
        const double t = p / dt;
        value -= t + t - t * t - 1.0;
    } else if (p > 1.0 - dt) {
        const double t = (p - 1.0) / dt;
        value -= t * t + t + t + 1.0;
    }
    return value;
}

inline float sawOscillator::next(double hz) {
    const double dt = hz / sampleRate;
    const double value = polyBlepSaw(phase, dt);
    phase += dt;
    if (phase >= 1.0)
        phase -= 1.0;
    return static_cast<float>(value);
}

inline stateVariableFilter::outputs stateVariableFilter::process(float in) {
    const double v3 = in - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(in - k * v1 - v2)};
}

struct stereoBuffer {
    std::vector<float> left, right;

    std::size_t size() const { return left.size(); }
    void resize(std::size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }
    // Adds a mono signal at a frame offset with a pan in [-1, 1]. A looped buffer wraps what runs
    // past its end back onto its start, so notes ringing over the loop point sound across it.
    void addMono(const std::vector<float>& voice, std::size_t start, float gain, float pan,
                 bool wrap);
    void addBuffer(const stereoBuffer& other, float gain);
};

// The effects below process a whole buffer. For a looped buffer they run over it twice and keep
// the second pass, so the state at the loop point is the one the end of the loop leaves: the
// reverb and echo tails wrap into the head without a seam.
struct reverbSettings {
    double roomSize = 0.8; // 0..1, longer tail when larger
    double damping = 0.4;  // 0..1, darker tail when larger
    double width = 1.0;    // 0 mono, 1 full stereo
};
stereoBuffer reverb(const stereoBuffer& in, const reverbSettings& settings, bool looped);

// Echoes alternating left and right, each darker than the last.
stereoBuffer pingPongDelay(const stereoBuffer& in, double delaySeconds, double feedback,
                           double toneHz, bool looped);

// Removes DC and sub-bass rumble.
void highpass(stereoBuffer& buffer, double cutoffHz, bool looped);
void lowpass(stereoBuffer& buffer, double cutoffHz, bool looped);

double rms(const stereoBuffer& buffer);
// RMS of the loudest window of `loudnessWindowSeconds` (the whole sound when shorter), over
// interleaved samples of `channels` channels.
double loudestRms(const std::vector<float>& samples, unsigned channels);
double toDb(double level);
double peak(const stereoBuffer& buffer);
void scale(stereoBuffer& buffer, double gain);

// Brings every sample under `ceiling` with a smooth gain curve that leans in over `rampSeconds`
// before a peak and recovers over the same time after it: no distortion, no click.
void limit(stereoBuffer& buffer, double ceiling, double rampSeconds, bool looped);

// Loudness finishing: scale to a target RMS, then limit the peaks.
void master(stereoBuffer& buffer, double targetRms, double ceiling, bool looped);

void fadeOut(stereoBuffer& buffer, double seconds);

} // namespace snd
