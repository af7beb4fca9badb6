/*
 * Turns written scores into note events and renders a song to a stereo buffer. The add functions
 * parse note names, text lines, step patterns and arpeggios into noteEvent lists measured in
 * beats; render then converts beats to frames, draws each note from renderVoice, mixes it dry and
 * into delay and reverb buses, and runs the effect chain and mastering in a fixed order. Looped
 * songs are rendered without a tail and finally rotated to start near silence.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace snd {

int noteNumber(const std::string& name) {
    // Semitones above C for the letters A to G, indexed by letter minus 'A'.
    static const int letters[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("bad note: " + name);
    int semitone = letters[name[0] - 'A'];
    std::size_t at = 1;
    // Any run of sharps and flats is allowed and each one moves a semitone: "C#4" is 61, "Bb3" is
    // 58.
    while (at < name.size() && (name[at] == '#' || name[at] == 'b'))
        semitone += name[at++] == '#' ? 1 : -1;
    // Exactly one octave digit must follow, so octaves run from 0 to 9.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9')
        throw std::invalid_argument("bad note: " + name);
    // Octave 4 maps to 60 for C, so "A4" is 69, the MIDI numbering.
    return (name[at] - '0' + 1) * 12 + semitone;
}

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream stream(text);
    // Empty pieces are dropped, so "C4++E4" still yields two names.
    while (std::getline(stream, piece, separator))
        if (!piece.empty())
            pieces.push_back(piece);
    return pieces;
}

std::vector<int> chordNotes(const std::string& chord) {
    std::vector<int> notes;
    for (const std::string& name : split(chord, '+'))
        notes.push_back(noteNumber(name));
    return notes;
}

// Lossy coding smears the edges of a stream by a fraction of the signal there, and a looped
// track's edges meet at its loop point: start the file where both channels are nearest zero
// within its first 50 ms, carrying those few milliseconds round to the end.
void startNearSilence(stereoBuffer& buffer) {
    // The search covers the first 50 ms, or the whole buffer if it is shorter; an empty buffer
    // leaves best at 0 and the rotations do nothing.
    const std::size_t search = std::min(buffer.size(), std::size_t(sampleRate / 20));
    std::size_t best = 0;
    float quietest = 2.0f;
    for (std::size_t i = 0; i < search; ++i) {
        const float level = std::max(std::fabs(buffer.left[i]), std::fabs(buffer.right[i]));
        // The strict comparison keeps the earliest frame among equally quiet ones.
        if (level < quietest) {
            quietest = level;
            best = i;
        }
    }
    std::rotate(buffer.left.begin(), buffer.left.begin() + best, buffer.left.end());
    std::rotate(buffer.right.begin(), buffer.right.begin() + best, buffer.right.end());
}

} // namespace

double addLine(std::vector<noteEvent>& notes, double startBeat, const std::string& text,
               float velocity, int transpose) {
    // Tokens are "pitch/length" in beats; for "C4+E4/1.5 r/0.5" two notes start at startBeat
    // lasting 1.5 beats, the rest only advances time, and startBeat + 2 is returned so lines can
    // be chained.
    double beat = startBeat;
    std::istringstream tokens(text);
    std::string token;
    while (tokens >> token) {
        const std::size_t slash = token.find('/');
        if (slash == std::string::npos)
            throw std::invalid_argument("note without a length: " + token);
        const std::string pitch = token.substr(0, slash);
        // A length that is not a number makes stod throw.
        const double length = std::stod(token.substr(slash + 1));
        if (pitch != "r")
            for (int midi : chordNotes(pitch))
                notes.push_back({beat, length, midi + transpose, velocity});
        beat += length;
    }
    return beat;
}

void addPattern(std::vector<noteEvent>& notes, double startBeat, const std::string& steps,
                double stepBeats, int times, int midi) {
    for (int t = 0; t < times; ++t)
        for (std::size_t s = 0; s < steps.size(); ++s) {
            // Step positions run on across repeats: "X.x." at 0.25 beats, twice, hits at beats 0,
            // 0.5, 1 and 1.5 with velocities 1, 0.7, 1, 0.7.
            const double beat = startBeat + (t * steps.size() + s) * stepBeats;
            const char c = steps[s];
            const float velocity = c == 'X' ? 1.0f : c == 'x' ? 0.7f : c == 'o' ? 0.4f : 0.0f;
            if (velocity > 0.0f)
                notes.push_back({beat, stepBeats, midi, velocity});
        }
}

void addArpeggio(std::vector<noteEvent>& notes, double startBeat,
                 const std::vector<std::string>& chords, double beatsPerChord,
                 const std::vector<int>& order, double stepBeats, double holdBeats, float velocity,
                 int transpose) {
    // A chord lasting 2 beats with 0.25-beat steps gives 8 steps.
    const int stepsPerChord = static_cast<int>(std::lround(beatsPerChord / stepBeats));
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const std::vector<int> tones = chordNotes(chords[c]);
        const int count = static_cast<int>(tones.size());
        for (int s = 0; s < stepsPerChord; ++s) {
            const int index = order[s % order.size()];
            // An index past the chord's size climbs octaves: with three tones, index 4 plays the
            // second tone 12 semitones up. order and each chord must be non-empty.
            const int midi = tones[index % count] + 12 * (index / count) + transpose;
            // The first step of a bar leans a little.
            const float accent = s % 4 == 0 ? 1.0f : 0.8f;
            notes.push_back({startBeat + c * beatsPerChord + s * stepBeats, holdBeats, midi,
                             velocity * accent});
        }
    }
}

stereoBuffer render(const song& piece) {
    const double secondsPerBeat = 60.0 / piece.bpm;
    const double body = piece.beats * secondsPerBeat;
    // Only unlooped songs get room for the tail; at 120 bpm, 64 beats is a 32 s body.
    const std::size_t frames = static_cast<std::size_t>(
        std::lround((body + (piece.looped ? 0.0 : piece.tailSeconds)) * sampleRate));
    stereoBuffer dry, reverbBus, delayBus;
    dry.resize(frames);
    reverbBus.resize(frames);
    delayBus.resize(frames);

    // A pitched note played again the same way is the same sound: render it once. Drums draw
    // fresh noise for every hit, and are cheap.
    std::map<std::tuple<int, int, long, int, std::uint32_t>, std::vector<float>> rendered;
    // Drum hits take variants counting up from 1000, so each hit gets its own noise.
    std::uint32_t hit = 1000;
    for (std::size_t partIndex = 0; partIndex < piece.parts.size(); ++partIndex) {
        const part& p = piece.parts[partIndex];
        const bool pitched = p.kind == instrument::pad || p.kind == instrument::pluck ||
                             p.kind == instrument::bell || p.kind == instrument::lead ||
                             p.kind == instrument::bass;
        int index = 0;
        for (const noteEvent& note : p.notes) {
            const std::size_t start =
                static_cast<std::size_t>(std::lround(note.beat * secondsPerBeat * sampleRate));
            const double hz = midiToHz(note.midi);
            // The hold is rounded to whole frames first, so the duration passed to renderVoice
            // matches the cache key.
            const long holdFrames = std::lround(note.beats * secondsPerBeat * sampleRate);
            const double hold = static_cast<double>(holdFrames) / sampleRate;
            // Successive notes of a part alternate left and right of its pan by panSpread.
            const float alternate = (index++ % 2 == 0 ? -1.0f : 1.0f) * p.panSpread;
            const int sides = p.wide ? 2 : 1;
            for (int side = 0; side < sides; ++side) {
                const std::uint32_t variant =
                    pitched ? static_cast<std::uint32_t>(partIndex * 2 + side + 1) : hit++;
                const auto key =
                    std::make_tuple(static_cast<int>(p.kind), note.midi, holdFrames,
                                    static_cast<int>(std::lround(note.velocity * 1000)), variant);
                auto found = rendered.find(key);
                if (found == rendered.end()) {
                    found =
                        rendered.emplace(key, renderVoice(p.kind, hz, hold, note.velocity, variant))
                            .first;
                }
                const std::vector<float>& voice = found->second;
                const float pan = p.wide ? (side == 0 ? -0.7f : 0.7f) : p.pan + alternate;
                // A wide part plays two renders, so each is scaled down by 1.4.
                const float gain = p.gain / (p.wide ? 1.4f : 1.0f);
                dry.addMono(voice, start, gain, pan, piece.looped);
                if (p.reverbSend > 0.0f)
                    reverbBus.addMono(voice, start, gain * p.reverbSend, pan, piece.looped);
                if (p.delaySend > 0.0f)
                    delayBus.addMono(voice, start, gain * p.delaySend, pan, piece.looped);
                if (!pitched)
                    rendered.erase(found);
            }
        }
    }

    const stereoBuffer echoes = pingPongDelay(delayBus, piece.delayBeats * secondsPerBeat,
                                              piece.delayFeedback, 3500.0, piece.looped);
    // Echoes are fed into the reverb bus before the reverb runs, so the repeats sit in the room
    // too.
    reverbBus.addBuffer(echoes, 0.4f);
    const stereoBuffer room = reverb(reverbBus, piece.room, piece.looped);
    dry.addBuffer(echoes, piece.delayReturn);
    dry.addBuffer(room, piece.reverbReturn);
    // The highpass at 28 Hz runs after the returns are added, so it also clears low rumble from
    // the delay and reverb.
    highpass(dry, 28.0, piece.looped);
    if (!piece.looped && piece.fadeSeconds > 0.0)
        fadeOut(dry, piece.fadeSeconds);
    if (piece.mastered)
        master(dry, dbToGain(musicRmsDb), piece.ceiling, piece.looped);
    // The rotation comes last so it moves the finished, mastered signal, which is what the loop
    // point hears.
    if (piece.looped)
        startNearSilence(dry);
    return dry;
}

} // namespace snd
