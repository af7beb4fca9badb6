#pragma once

// A small sequencer: notes written as text, parts of one instrument, songs that mix them.

#include "dsp.h"
#include "instruments.h"

#include <string>
#include <vector>

namespace snd {

struct noteEvent {
    double beat;  // start, in beats from the song's start
    double beats; // held for
    int midi;     // pitch, MIDI note number
    float velocity;
};

// "C#4" -> 61. Throws std::invalid_argument on anything else.
int noteNumber(const std::string& name);

// Appends a melody written as space-separated tokens "pitch/beats": a pitch is a note name
// ("F#5"), several joined by '+' for a chord ("D4+F#4+A4"), or "r" for a rest. Returns the beat
// after the last token.
double addLine(std::vector<noteEvent>& notes, double startBeat, const std::string& text,
               float velocity, int transpose = 0);

// Appends a rhythm: one character per step of `stepBeats`, 'X' accent, 'x' normal, 'o' ghost,
// anything else silent; repeated `times` times. Every hit is `midi` (drums ignore the pitch).
void addPattern(std::vector<noteEvent>& notes, double startBeat, const std::string& steps,
                double stepBeats, int times, int midi = 60);

// Broken chords: for every chord (note names joined by '+', each held `beatsPerChord`), steps of
// `stepBeats` that walk `order` (indices into the chord's notes, lowest first; an index past the
// top wraps an octave up).
void addArpeggio(std::vector<noteEvent>& notes, double startBeat,
                 const std::vector<std::string>& chords, double beatsPerChord,
                 const std::vector<int>& order, double stepBeats, double holdBeats, float velocity,
                 int transpose = 0);

struct part {
    instrument kind;
    std::vector<noteEvent> notes;
    float gain = 1.0f;
    float pan = 0.0f;        // -1 left .. 1 right
    float reverbSend = 0.2f; // share sent to the room
    float delaySend = 0.0f;  // share sent to the echoes
    bool wide = false;       // rendered twice, decorrelated, spread left and right
    float panSpread = 0.0f;  // successive notes alternate pan +- this much
};

struct song {
    double bpm = 90.0;
    int beats = 64;
    bool looped = true;
    double tailSeconds = 0.0; // rendered past the last beat (tracks that end)
    double fadeSeconds = 0.0; // fade over the end of the tail
    std::vector<part> parts;
    reverbSettings room;
    float reverbReturn = 0.5f;
    double delayBeats = 0.75;
    double delayFeedback = 0.45;
    float delayReturn = 0.35f;
    bool mastered = true; // brought to the music's RMS (musicRmsDb); false leaves it as it comes
    double ceiling = 0.89;
};

stereoBuffer render(const song& piece);

} // namespace snd
