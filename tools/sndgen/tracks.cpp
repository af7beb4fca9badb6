/*
 * Builds each looped piece of music as a snd::song: its tempo, length and effect settings, a set
 * of instrument parts, and every part's notes placed bar by bar. Shared phrases at the top (a D
 * major theme, its counter-melody, a bridge melody, and verse and bridge chord and bass lines) are
 * written in the text format that addLine and addArpeggio read. Several songs reuse them, some
 * moved by a transpose. Each song function builds its parts with makePart and appends notes at
 * absolute start beats, written as section * 4 because a bar is four beats. Drum hits come from
 * addPattern. The parts are copied into the song last.
 */
#include "tracks.h"

namespace snd {

namespace {

// The game's theme, in D major over the progression below: one phrase per bar.
const char* const theme = "F#5/1.5 E5/0.5 D5/1 A4/1  B4/1.5 C#5/0.5 D5/1 F#5/1 "
                          "G5/1.5 F#5/0.5 D5/1 B4/1  E5/1.5 D5/0.5 C#5/2 "
                          "F#5/1.5 A5/0.5 F#5/1 E5/1  D5/1.5 E5/0.5 F#5/1 B4/1 "
                          "D5/1 C#5/1 B4/1 G4/1  A4/3 r/1";
// Answers the theme high above it, on the bells.
const char* const counter = "A5/2 C#6/2  F#5/2 A5/2  B5/2 D6/2  E6/2 C#6/2 "
                            "A5/2 F#5/1 A5/1  D6/3 B5/1  B5/2 G5/2  E5/4";
// The bridge's melody, over the bridge chords.
const char* const bridge =
    "G4/1 B4/1 D5/1.5 E5/0.5  C#5/2 A4/2  B4/1 D5/1 F#5/1.5 E5/0.5  E5/3 r/1 "
    "F#5/1 D5/1 B4/1.5 C#5/0.5  D5/2 B4/1 G4/1  G4/1 B4/1 E5/1 D5/1 "
    "D5/2 C#5/2";

// Four bars: I, vi, IV, V with the suspension resolving halfway through the last bar.
const char* const padHalfVerse =
    "F#3+A3+C#4+E4/4 F#3+A3+D4+E4/4 G3+B3+D4+F#4/4 A3+D4+E4/2 A3+C#4+E4/2";
// One root per bar, each held four beats, so it lasts 16 beats like padHalfVerse and changes with
// it bar for bar.
const char* const bassHalfVerse = "D2/4 B1/4 G1/4 A1/4";
// The same four bars twice.
const char* const padVerse = "F#3+A3+C#4+E4/4 F#3+A3+D4+E4/4 G3+B3+D4+F#4/4 A3+D4+E4/2 A3+C#4+E4/2 "
                             "F#3+A3+C#4+E4/4 F#3+A3+D4+E4/4 G3+B3+D4+F#4/4 A3+D4+E4/2 A3+C#4+E4/2";
// 32 beats, matching padVerse, so the roots and chords change together when both start on the same
// beat.
const char* const bassVerse = "D2/4 B1/4 G1/4 A1/4 D2/4 B1/4 G1/4 A1/4";
// One four-note chord per bar, but only four of them: an eight-bar verse needs twice(arpVerse).
const std::vector<std::string> arpVerse = {"D4+A4+C#5+E5", "B3+F#4+A4+D5", "G3+D4+F#4+B4",
                                           "A3+E4+A4+C#5"};
// Eight bars, 32 beats: seven four-beat chords, then the last bar split into the suspension and
// its resolution, as the verse ends.
const char* const padBridge = "E3+G3+B3+D4/4 F#3+A3+C#4+E4/4 G3+B3+D4+F#4/4 A3+C#4+E4/4 "
                              "F#3+A3+B3+D4/4 G3+B3+D4+F#4/4 E3+G3+B3+D4/4 A3+D4+E4/2 A3+C#4+E4/2";
const char* const bassBridge = "E2/4 F#2/4 G1/4 A1/4 B1/4 G1/4 E2/4 A1/4";
// Eight chords, one per bridge bar, so unlike arpVerse it is used as it stands.
const std::vector<std::string> arpBridge = {"E4+G4+B4+D5",  "F#4+A4+C#5+E5", "G3+D4+F#4+B4",
                                            "A3+E4+A4+C#5", "B3+F#4+A4+D5",  "G3+D4+F#4+B4",
                                            "E4+G4+B4+D5",  "A3+E4+A4+C#5"};
// Eight steps of half a beat make exactly four beats, one pass per four-beat chord. Index 4 is
// past the top of a four-note chord, so it wraps to the lowest note an octave up. For D4+A4+C#5+E5
// the fifth step is D5.
const std::vector<int> arpUpDown = {0, 1, 2, 3, 4, 3, 2, 1};

// Returns the chords followed by a second copy of them. Four chords become eight, which at four
// beats each is 32 beats, the length of padVerse and bassVerse.
std::vector<std::string> twice(const std::vector<std::string>& chords) {
    std::vector<std::string> out = chords;
    out.insert(out.end(), chords.begin(), chords.end());
    return out;
}

// Sets only the instrument, the gain and the two sends. pan, wide and panSpread keep the defaults
// from part (0, false, 0), so callers set them afterwards where a part needs them.
part makePart(instrument kind, float gain, float reverbSend, float delaySend = 0.0f) {
    part p;
    p.kind = kind;
    p.gain = gain;
    p.reverbSend = reverbSend;
    p.delaySend = delaySend;
    return p;
}

} // namespace

// 32 bars of four beats, looped. Every offset below is a bar number times 4, and each verse or
// bridge line covers eight bars.
song levelSong() {
    song s;
    s.bpm = 92.0;
    s.beats = 32 * 4;
    s.looped = true;
    s.delayBeats = 0.75;
    // Each part is a local value that is copied into s.parts at the end. All notes must therefore
    // be appended before that assignment.
    part pad = makePart(instrument::pad, 0.15f, 0.5f);
    pad.wide = true;
    part bass = makePart(instrument::bass, 0.41f, 0.05f);
    part arp = makePart(instrument::pluck, 0.29f, 0.3f, 0.35f);
    arp.panSpread = 0.35f;
    part bells = makePart(instrument::bell, 0.5f, 0.45f, 0.3f);
    bells.pan = 0.15f;
    part lead = makePart(instrument::lead, 0.5f, 0.4f, 0.15f);
    lead.pan = -0.1f;
    part kick = makePart(instrument::kick, 0.36f, 0.05f);
    part snap = makePart(instrument::snap, 0.66f, 0.35f);
    snap.pan = 0.1f;
    part hat = makePart(instrument::hat, 0.55f, 0.1f);
    hat.pan = 0.3f;
    part shaker = makePart(instrument::shaker, 0.44f, 0.15f);
    shaker.pan = -0.3f;

    // Verse, verse with the theme, bridge, verse with theme and counter-melody.
    for (int section : {0, 8, 24})
        addLine(pad.notes, section * 4, padVerse, 0.8f);
    // The bridge fills bars 16-23, the gap the verse loop leaves between its sections at 8 and 24.
    addLine(pad.notes, 16 * 4, padBridge, 0.8f);
    for (int section : {0, 8, 24})
        addLine(bass.notes, section * 4, bassVerse, 0.85f);
    addLine(bass.notes, 16 * 4, bassBridge, 0.85f);
    // Steps of half a beat, each held half a beat, so the plucks follow one another without
    // overlapping.
    for (int section : {0, 8, 24})
        addArpeggio(arp.notes, section * 4, twice(arpVerse), 4, arpUpDown, 0.5, 0.5, 0.75f);
    addArpeggio(arp.notes, 16 * 4, arpBridge, 4, arpUpDown, 0.5, 0.5, 0.75f);
    // The theme is 32 beats long, so it fills the second verse exactly: bars 8-15.
    addLine(bells.notes, 8 * 4, theme, 0.85f);
    addLine(lead.notes, 16 * 4, bridge, 0.8f);
    // A transpose of -12 moves every note an octave down, so F#5 becomes F#4. This keeps the lead
    // below the counter-melody the bells add at the same bar.
    addLine(lead.notes, 24 * 4, theme, 0.75f, -12);
    addLine(bells.notes, 24 * 4, counter, 0.55f);

    // 16 steps of a quarter beat make one bar, so 32 repeats run through the whole song.
    addPattern(shaker.notes, 0, "x.o.x.o.x.o.xoo.", 0.25, 32);
    // The kick enters at bar 4 with two hits per bar for four bars. From bar 8 the busier pattern
    // runs for 24 bars, to the end.
    addPattern(kick.notes, 4 * 4, "X.........x.....", 0.25, 4);
    addPattern(kick.notes, 8 * 4, "X.....x...X.....", 0.25, 24);
    // The snap plays on the third beat of each bar in bars 8-15. After that it plays on beats 2
    // and 4 for 15 bars (16-30), which leaves bar 31 for the one-bar fill before the loop point.
    addPattern(snap.notes, 8 * 4, "........x.......", 0.25, 8);
    addPattern(snap.notes, 16 * 4, "....x.......x...", 0.25, 15);
    addPattern(snap.notes, 31 * 4, "....x...x.x.xoxo", 0.25, 1);
    // Hats play only from bar 8, for 24 bars.
    addPattern(hat.notes, 8 * 4, "x.o.x.o.x.o.x.o.", 0.25, 24);

    // The brace list copies each part into the song, so notes added to these locals after this
    // line would not be heard.
    s.parts = {pad, bass, arp, bells, lead, kick, snap, hat, shaker};
    return s;
}

song introSong() {
    song s;
    s.bpm = 80.0;
    // 34 bars (136 beats). The extra two bars, 32-33, hold the A chords that lead back to bar 0
    // when the song loops.
    s.beats = 34 * 4;
    // The title and profile screens wait on it for as long as the player likes: it loops.
    s.looped = true;
    s.delayBeats = 0.75;
    part pad = makePart(instrument::pad, 0.15f, 0.55f);
    pad.wide = true;
    part bass = makePart(instrument::bass, 0.39f, 0.05f);
    part arp = makePart(instrument::pluck, 0.28f, 0.3f, 0.4f);
    arp.panSpread = 0.4f;
    part bells = makePart(instrument::bell, 0.5f, 0.5f, 0.35f);
    bells.pan = 0.15f;
    part lead = makePart(instrument::lead, 0.5f, 0.45f, 0.2f);
    lead.pan = -0.1f;
    part kick = makePart(instrument::kick, 0.33f, 0.05f);
    part snap = makePart(instrument::snap, 0.55f, 0.4f);
    part hat = makePart(instrument::hat, 0.5f, 0.1f);
    hat.pan = 0.3f;
    part shaker = makePart(instrument::shaker, 0.44f, 0.15f);
    shaker.pan = -0.3f;

    // Bars 0-3 pads and the first notes of the theme; 4-11 the arpeggio and the theme on the bells;
    // 12-19 the theme sung by the lead over a soft beat; 20-27 the bridge; 28-31 the theme's end
    // on the bells; 32-33 the dominant rings and leads back to the start.
    for (int section : {0, 28})
        addLine(pad.notes, section * 4, padHalfVerse, 0.8f);
    // padVerse at bars 4 and 12 covers bars 4-19. Together with the half verses at 0 and 28 and
    // the bridge at 20, the pad plays in every bar up to 32.
    for (int section : {4, 12})
        addLine(pad.notes, section * 4, padVerse, 0.8f);
    addLine(pad.notes, 20 * 4, padBridge, 0.8f);
    // Two four-beat chords fill bars 32 and 33: the suspension, then its resolution.
    addLine(pad.notes, 32 * 4, "A3+D4+E4/4 A3+C#4+E4/4", 0.8f);
    // 16 beats (bars 0-3): two opening phrases of the theme, a bar of rest between them, and a
    // closing bar.
    addLine(bells.notes, 0, "F#5/2 E5/1 D5/1  r/4  G5/2 F#5/1 D5/1  E5/2 C#5/2", 0.6f);
    addLine(bells.notes, 4 * 4, theme, 0.8f);
    // The counter-melody is kept soft at 0.45 because the lead sings the theme over the same bars,
    // 12-19.
    addLine(bells.notes, 12 * 4, counter, 0.45f);
    // The theme's first four bars (16 beats) and then a D5+A5 chord held four beats. That chord
    // starts at beat 112 + 16 = 128, the first beat of bar 32, and rings over the closing chords.
    addLine(bells.notes, 28 * 4,
            "F#5/1.5 E5/0.5 D5/1 A4/1  B4/1.5 C#5/0.5 D5/1 F#5/1 "
            "G5/1.5 F#5/0.5 D5/1 B4/1  E5/1.5 D5/0.5 C#5/2  D5+A5/4",
            0.8f);
    addLine(lead.notes, 12 * 4, theme, 0.8f);
    addLine(lead.notes, 20 * 4, bridge, 0.8f);
    // The entries at 4 and 12 each take eight chords (32 beats), covering bars 4-19. The first is
    // softer, at 0.55.
    addArpeggio(arp.notes, 4 * 4, twice(arpVerse), 4, arpUpDown, 0.5, 0.5, 0.55f);
    addArpeggio(arp.notes, 12 * 4, twice(arpVerse), 4, arpUpDown, 0.5, 0.5, 0.7f);
    // A single arpVerse is four chords, 16 beats, for bars 28-31. The calls need not come in time
    // order, because each one takes an absolute start beat.
    addArpeggio(arp.notes, 28 * 4, arpVerse, 4, arpUpDown, 0.5, 0.5, 0.7f);
    addArpeggio(arp.notes, 20 * 4, arpBridge, 4, arpUpDown, 0.5, 0.5, 0.7f);
    // Indices 0-7 on a four-note chord climb the chord and then the same notes an octave up, in
    // eight half-beat steps per four-beat chord.
    addArpeggio(arp.notes, 32 * 4, {"A3+D4+E4+A4", "A3+C#4+E4+A4"}, 4, {0, 1, 2, 3, 4, 5, 6, 7},
                0.5, 0.5, 0.5f);
    addLine(bass.notes, 12 * 4, bassVerse, 0.8f);
    // The half verse covers bars 8-11, softer, before the full verse from bar 12.
    addLine(bass.notes, 8 * 4, bassHalfVerse, 0.6f);
    addLine(bass.notes, 28 * 4, bassHalfVerse, 0.8f);
    addLine(bass.notes, 20 * 4, bassBridge, 0.8f);
    // One A held for eight beats, under both closing bars.
    addLine(bass.notes, 32 * 4, "A1/8", 0.8f);

    addPattern(shaker.notes, 8 * 4, "x.o.x.o.x.o.xoo.", 0.25, 24);
    // The kick plays the two-hit pattern from bar 12 for 16 bars (12-27), the busier pattern in
    // bars 28-31, and a single accent on the downbeat of bar 32.
    addPattern(kick.notes, 12 * 4, "X.........x.....", 0.25, 16);
    addPattern(kick.notes, 28 * 4, "X.....x...X.....", 0.25, 4);
    addPattern(kick.notes, 32 * 4, "X...............", 0.25, 1);
    // 15 bars of snap, 16-30, leaving bar 31 for the fill.
    addPattern(snap.notes, 16 * 4, "........x.......", 0.25, 15);
    addPattern(snap.notes, 31 * 4, "....x...x.x.xoxo", 0.25, 1);
    // Hats play only in bars 20-31.
    addPattern(hat.notes, 20 * 4, "x.o.x.o.x.o.x.o.", 0.25, 12);

    s.parts = {pad, bass, arp, bells, lead, kick, snap, hat, shaker};
    return s;
}

// 128 bpm, 32 bars in four eight-bar sections at 0, 8, 16 and 24. Bars 24-27 are a breakdown
// without the octave bass, the kick or the sixteenth hats.
song actionSong() {
    song s;
    s.bpm = 128.0;
    s.beats = 32 * 4;
    s.looped = true;
    s.delayBeats = 0.75;
    s.delayFeedback = 0.35;
    s.room.roomSize = 0.6;
    s.reverbReturn = 0.4f;
    part pad = makePart(instrument::pad, 0.14f, 0.45f);
    pad.wide = true;
    part bass = makePart(instrument::bass, 0.39f, 0.03f);
    part arp = makePart(instrument::pluck, 0.28f, 0.2f, 0.25f);
    arp.panSpread = 0.3f;
    part bells = makePart(instrument::bell, 0.5f, 0.35f, 0.25f);
    bells.pan = 0.15f;
    part lead = makePart(instrument::lead, 0.6f, 0.35f, 0.15f);
    lead.pan = -0.15f;
    part kick = makePart(instrument::kick, 0.39f, 0.03f);
    part snap = makePart(instrument::snap, 0.77f, 0.25f);
    snap.pan = 0.05f;
    part hat = makePart(instrument::hat, 0.55f, 0.08f);
    hat.pan = 0.3f;
    part openHat = makePart(instrument::openHat, 0.38f, 0.1f);
    openHat.pan = 0.35f;

    // B minor, eight bars: i, VI, III, VII, i, VI, iv, V.
    const char* const padChords = "F#3+B3+D4/4 G3+B3+D4/4 F#3+A3+D4/4 E3+A3+C#4/4 "
                                  "F#3+B3+D4/4 G3+B3+D4/4 E3+G3+B3/4 F#3+A#3+C#4/4";
    // Three-note chords, one per bar to match padChords. With three notes, index 3 of arpOrder is
    // the lowest note an octave up and index 5 the top note an octave up.
    const std::vector<std::string> arpChords = {"B3+D4+F#4", "B3+D4+G4",   "A3+D4+F#4",
                                                "A3+C#4+E4", "B3+D4+F#4",  "B3+D4+G4",
                                                "B3+E4+G4",  "A#3+C#4+F#4"};
    // Each bass "chord" is a root and its octave: index 0 is the low note and index 1 the high
    // one.
    const std::vector<std::string> bassChords = {"B1+B2", "G1+G2", "D2+D3", "A1+A2",
                                                 "B1+B2", "G1+G2", "E2+E3", "F#1+F#2"};
    // 16 steps of a quarter beat are exactly one four-beat chord long.
    const std::vector<int> arpOrder = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 5, 4, 3, 1};
    // Every section gets the pad and the arpeggio. In the breakdown at 24 the arp is louder (0.8).
    for (int section = 0; section < 32; section += 8) {
        addLine(pad.notes, section * 4, padChords, 0.8f);
        addArpeggio(arp.notes, section * 4, arpChords, 4, arpOrder, 0.25, 0.25,
                    section == 24 ? 0.8f : 0.65f);
        // Octave bass: eight half-beat steps, each held 0.42 beats, so every note stops 0.08 beats
        // before the next one starts.
        if (section != 24)
            addArpeggio(bass.notes, section * 4, bassChords, 4, {0, 0, 1, 0, 0, 1, 0, 1}, 0.5, 0.42,
                        0.85f);
    }
    // The breakdown keeps only long bass notes.
    addLine(bass.notes, 24 * 4, "B1/4 G1/4 D2/4 A1/4 B1/4 G1/4 E2/4 F#1/4", 0.8f);

    // Eight bars, 32 beats, played by the bells in bars 8-15. Its second half comes back at bar
    // 28.
    const char* const melody = "F#5/0.5 F#5/0.5 D5/0.5 B4/0.5 C#5/1 D5/1 "
                               "B4/0.5 D5/0.5 G5/1 F#5/1 D5/1 "
                               "A5/1 F#5/0.5 E5/0.5 D5/1 F#5/1  E5/2 C#5/1 A4/1 "
                               "F#5/0.5 F#5/0.5 B5/1 A5/0.5 F#5/0.5 D5/1 "
                               "G5/1 F#5/0.5 E5/0.5 D5/1 B4/1  E5/1 G5/1 B5/1 A5/0.5 G5/0.5 "
                               "F#5/2 C#5/1 A#4/1";
    addLine(bells.notes, 8 * 4, melody, 0.85f);
    // The lead's own eight-bar line for bars 16-23. The bells answer above it for the first four
    // of those bars.
    addLine(lead.notes, 16 * 4,
            "D5/2 C#5/2  B4/4  A4/2 F#4/2  A4/2 C#5/2  D5/2 F#5/2  G5/3 F#5/1  E5/2 G5/2  F#5/4",
            0.8f);
    // Each bar rests for two beats, then plays a high note on beats 3-4. 16 beats: bars 16-19
    // only.
    addLine(bells.notes, 16 * 4, "r/2 B5/2  r/2 D6/2  r/2 A5/2  r/2 E6/2", 0.4f);
    // 16 beats of long notes over the breakdown, bars 24-27.
    addLine(lead.notes, 24 * 4, "B5/4 G5/4 F#5/4 E5/2 C#5/2", 0.7f);
    // The melody's last four bars (16 beats) close the song in bars 28-31.
    addLine(bells.notes, 28 * 4,
            "F#5/0.5 F#5/0.5 B5/1 A5/0.5 F#5/0.5 D5/1  G5/1 F#5/0.5 E5/0.5 D5/1 B4/1 "
            "E5/1 G5/1 B5/1 A5/0.5 G5/0.5  F#5/2 C#5/1 A#4/1",
            0.85f);

    // The kick and the sixteenth hats play everywhere except bars 24-27: eight bars from 0, 8 and
    // 16, and four bars from 28.
    for (int section : {0, 8, 16, 28}) {
        const int bars = section == 28 ? 4 : 8;
        addPattern(kick.notes, section * 4, "X...x...X...x.o.", 0.25, bars);
        addPattern(hat.notes, section * 4, "xoxoxoxoxoxoxoxo", 0.25, bars);
    }
    // The breakdown keeps quarter-note hats for bars 24-26. Bar 27 is a snap roll that ends in
    // accents.
    addPattern(hat.notes, 24 * 4, "x...x...x...x...", 0.25, 3);
    addPattern(snap.notes, 27 * 4, "x.x.x.x.xxxxXXXX", 0.25, 1);
    // The backbeat snap starts at bar 8, so it is missing from the first section and from the
    // breakdown.
    for (int section : {8, 16, 28})
        addPattern(snap.notes, section * 4, "....X.......X...", 0.25, section == 28 ? 4 : 8);
    // One open hat per bar on step 14, half a beat after the fourth beat begins, for bars 0-23.
    addPattern(openHat.notes, 0, "..............x.", 0.25, 24);

    s.parts = {pad, bass, arp, bells, lead, kick, snap, hat, openHat};
    return s;
}

song endSong() {
    song s;
    s.bpm = 66.0;
    s.beats = 16 * 4;
    s.looped = true;
    s.delayBeats = 1.5;
    s.delayFeedback = 0.4;
    s.room.roomSize = 0.9;
    s.reverbReturn = 0.6f;
    // The theme's verse and bridge, a fourth up, in G: slower, no beat, the lead sings.
    const int toG = 5;
    part pad = makePart(instrument::pad, 0.17f, 0.6f);
    pad.wide = true;
    part bass = makePart(instrument::bass, 0.3f, 0.1f);
    part arp = makePart(instrument::pluck, 0.22f, 0.4f, 0.4f);
    arp.panSpread = 0.45f;
    part bells = makePart(instrument::bell, 0.45f, 0.55f, 0.35f);
    bells.pan = 0.2f;
    part lead = makePart(instrument::lead, 0.5f, 0.5f, 0.2f);
    lead.pan = -0.1f;
    part shaker = makePart(instrument::shaker, 0.26f, 0.2f);
    shaker.pan = -0.4f;

    addLine(pad.notes, 0, padVerse, 0.75f, toG);
    addLine(pad.notes, 8 * 4, padBridge, 0.75f, toG);
    addLine(bass.notes, 0, bassVerse, 0.7f, toG);
    addLine(bass.notes, 8 * 4, bassBridge, 0.7f, toG);
    // twice(arpVerse) again spans the eight verse bars, here moved a fifth down like the lead.
    addArpeggio(arp.notes, 0, twice(arpVerse), 4, arpUpDown, 0.5, 0.5, 0.6f, toG - 12);
    addArpeggio(arp.notes, 8 * 4, arpBridge, 4, arpUpDown, 0.5, 0.5, 0.6f, toG - 12);
    addLine(lead.notes, 0, theme, 0.75f, toG - 12);
    addLine(bells.notes, 8 * 4, bridge, 0.6f, toG);
    // Eight notes of four beats, one per bridge bar, softly under the bells' bridge melody.
    addLine(lead.notes, 8 * 4, "B4/4 A4/4 B4/4 C#5/4 D5/4 B4/4 G4/4 A4/4", 0.5f, toG - 12);
    // A sparse shaker for all 16 bars, the only rhythm part.
    addPattern(shaker.notes, 0, "x...o...x...o.o.", 0.25, 16);

    s.parts = {pad, bass, arp, bells, lead, shaker};
    return s;
}

song hallSong() {
    // The hall of light, where the game is learned: A major, a walking groove, unhurried.
    song s;
    s.bpm = 96.0;
    s.beats = 32 * 4;
    s.looped = true;
    s.delayBeats = 0.75;
    part pad = makePart(instrument::pad, 0.15f, 0.5f);
    pad.wide = true;
    part bass = makePart(instrument::bass, 0.41f, 0.05f);
    part arp = makePart(instrument::pluck, 0.28f, 0.3f, 0.35f);
    arp.panSpread = 0.35f;
    part bells = makePart(instrument::bell, 0.5f, 0.45f, 0.3f);
    bells.pan = 0.2f;
    part lead = makePart(instrument::lead, 0.5f, 0.4f, 0.15f);
    lead.pan = -0.1f;
    part kick = makePart(instrument::kick, 0.34f, 0.05f);
    part snap = makePart(instrument::snap, 0.6f, 0.35f);
    snap.pan = 0.1f;
    part hat = makePart(instrument::hat, 0.5f, 0.1f);
    hat.pan = 0.3f;
    part shaker = makePart(instrument::shaker, 0.42f, 0.15f);
    shaker.pan = -0.3f;

    // I, V, vi, IV; then I, V, IV, V back to the top.
    const char* const padVerse = "A3+C#4+E4+G#4/4 G#3+B3+E4/4 F#3+A3+C#4+E4/4 F#3+A3+C#4+D4/4 "
                                 "A3+C#4+E4/4 G#3+B3+E4/4 F#3+A3+D4/4 A3+B3+E4/2 G#3+B3+E4/2";
    // These locals shadow the D major lines of the same names in the anonymous namespace. Inside
    // this function, padVerse, bassVerse, arpVerse, padBridge, bassBridge and arpBridge mean the A
    // major versions.
    const char* const bassVerse = "A1/4 G#1/4 F#1/4 D2/4 A1/4 E2/4 D2/4 E2/4";
    const std::vector<std::string> arpVerse = {"A3+C#4+E4+G#4", "G#3+B3+E4+B4", "F#3+A3+C#4+E4",
                                               "D4+F#4+A4+C#5", "A3+C#4+E4+A4", "B3+E4+G#4+B4",
                                               "A3+D4+F#4+A4",  "B3+E4+G#4+B4"};
    // IV, V, iii, vi; IV, V, ii, V.
    const char* const padBridge = "F#3+A3+C#4+D4/4 G#3+B3+E4/4 G#3+B3+C#4+E4/4 F#3+A3+C#4+E4/4 "
                                  "F#3+A3+C#4+D4/4 G#3+B3+E4/4 F#3+A3+B3+D4/4 A3+B3+E4/2 "
                                  "G#3+B3+E4/2";
    const char* const bassBridge = "D2/4 E2/4 C#2/4 F#1/4 D2/4 E2/4 B1/4 E2/4";
    const std::vector<std::string> arpBridge = {"D4+F#4+A4+C#5", "B3+E4+G#4+B4",  "G#3+C#4+E4+G#4",
                                                "F#3+A3+C#4+E4", "D4+F#4+A4+C#5", "B3+E4+G#4+B4",
                                                "B3+D4+F#4+A4",  "B3+E4+G#4+B4"};
    const char* const tune = "E5/1 C#5/0.5 E5/0.5 A5/1.5 G#5/0.5  F#5/1 E5/1 B4/2 "
                             "C#5/1 E5/0.5 F#5/0.5 A5/1 G#5/0.5 F#5/0.5  E5/3 r/1 "
                             "E5/1 C#5/0.5 E5/0.5 A5/1.5 B5/0.5  C#6/1 B5/1 G#5/2 "
                             "F#5/1 A5/1 F#5/1 D5/1  E5/2 B4/1 G#4/1";
    const char* const singing =
        "F#5/2 E5/1 C#5/1  B4/1.5 C#5/0.5 E5/2  G#5/2 E5/1 C#5/1  F#5/3 r/1 "
        "A5/2 F#5/1 D5/1  G#5/1.5 F#5/0.5 E5/2  D5/1 C#5/1 B4/1 A4/1  B4/3 r/1";
    // Eight half-beat steps per four-beat chord. After index 4 (the lowest note an octave up) the
    // walk goes 2, 3, 1 rather than straight back down.
    const std::vector<int> walk = {0, 1, 2, 3, 4, 2, 3, 1};

    // Verse, verse with the tune, bridge, verse with the tune below and bells above.
    for (int section : {0, 8, 24}) {
        addLine(pad.notes, section * 4, padVerse, 0.8f);
        // This arpVerse already has eight chords, so it needs no twice().
        addArpeggio(arp.notes, section * 4, arpVerse, 4, walk, 0.5, 0.5, 0.7f);
    }
    addLine(pad.notes, 16 * 4, padBridge, 0.8f);
    addArpeggio(arp.notes, 16 * 4, arpBridge, 4, walk, 0.5, 0.5, 0.6f);
    // The bass enters at bar 4 with a four-bar line, leaving bars 0-3 to the pad, the arp and the
    // shaker.
    addLine(bass.notes, 4 * 4, "A1/4 E2/4 D2/4 E2/4", 0.7f);
    for (int section : {8, 24})
        addLine(bass.notes, section * 4, bassVerse, 0.85f);
    addLine(bass.notes, 16 * 4, bassBridge, 0.85f);
    addLine(bells.notes, 8 * 4, tune, 0.8f);
    addLine(lead.notes, 16 * 4, singing, 0.8f);
    // The tune an octave lower on the lead, while the bells hold one note per bar above it.
    addLine(lead.notes, 24 * 4, tune, 0.7f, -12);
    addLine(bells.notes, 24 * 4, "C#6/4 B5/4 A5/4 A5/4  C#6/4 B5/4 A5/4 G#5/4", 0.45f);

    addPattern(shaker.notes, 0, "x.o.x.o.x.o.x.oo", 0.25, 32);
    // The kick changes pattern in each eight-bar section from bar 8 on. The hats below play only
    // in bars 8-15 and 24-31.
    addPattern(kick.notes, 8 * 4, "X.....x.X.......", 0.25, 8);
    addPattern(kick.notes, 16 * 4, "X.........x.....", 0.25, 8);
    addPattern(kick.notes, 24 * 4, "X.....x.X.....x.", 0.25, 8);
    addPattern(hat.notes, 8 * 4, "..x...x...x...x.", 0.25, 8);
    addPattern(hat.notes, 24 * 4, "..x...x...x...xo", 0.25, 8);
    // The snap plays only in the last section: seven bars, then the fill in bar 31.
    addPattern(snap.notes, 24 * 4, "....x.......x...", 0.25, 7);
    addPattern(snap.notes, 31 * 4, "....x.......x.xo", 0.25, 1);

    s.parts = {pad, bass, arp, bells, lead, kick, snap, hat, shaker};
    return s;
}

song machinesSong() {
    // Clockwork: E minor, a ticking ostinato of sixteenths over a pulsing bass.
    song s;
    s.bpm = 112.0;
    s.beats = 32 * 4;
    s.looped = true;
    s.delayBeats = 0.75;
    s.delayFeedback = 0.35;
    s.room.roomSize = 0.65;
    s.reverbReturn = 0.4f;
    part pad = makePart(instrument::pad, 0.13f, 0.45f);
    pad.wide = true;
    part bass = makePart(instrument::bass, 0.39f, 0.03f);
    part arp = makePart(instrument::pluck, 0.26f, 0.2f, 0.3f);
    arp.panSpread = 0.3f;
    part bells = makePart(instrument::bell, 0.5f, 0.35f, 0.25f);
    bells.pan = 0.15f;
    part lead = makePart(instrument::lead, 0.55f, 0.35f, 0.15f);
    lead.pan = -0.15f;
    part kick = makePart(instrument::kick, 0.37f, 0.03f);
    part snap = makePart(instrument::snap, 0.66f, 0.25f);
    part hat = makePart(instrument::hat, 0.5f, 0.08f);
    hat.pan = 0.3f;

    // i, i, VI, VI, iv, VII, V, V7.
    const char* const padVerse = "G3+B3+D4+F#4/4 G3+B3+D4+F#4/4 G3+C4+E4/4 G3+B3+C4+E4/4 "
                                 "A3+C4+E4/4 A3+D4+F#4/4 B3+D#4+F#4/4 A3+B3+D#4+F#4/4";
    // Three-note chords against the 16-step clockwork order. Index 3 is the lowest note an octave
    // up, and index 4 the middle note an octave up.
    const std::vector<std::string> arpVerse = {"E4+G4+B4", "E4+G4+B4",  "E4+G4+C5",   "E4+G4+C5",
                                               "E4+A4+C5", "D4+F#4+A4", "D#4+F#4+B4", "D#4+F#4+A4"};
    const std::vector<std::string> bassVerse = {"E2+E3", "E2+E3", "C2+C3", "C2+C3",
                                                "A1+A2", "D2+D3", "B1+B2", "B1+B2"};
    // III, VII, VI, V, twice.
    const char* const padBridge = "G3+B3+D4/4 F#3+A3+D4/4 G3+C4+E4/4 A3+B3+D#4+F#4/4 "
                                  "G3+B3+D4/4 F#3+A3+D4/4 G3+C4+E4/4 A3+B3+D#4+F#4/4";
    const std::vector<std::string> arpBridge = {"G4+B4+D5",      "F#4+A4+D5",    "G4+C5+E5",
                                                "F#4+A4+B4+D#5", "G4+B4+D5",     "F#4+A4+D5",
                                                "G4+C5+E5",      "F#4+A4+B4+D#5"};
    // 16 quarter-beat steps make one four-beat chord. Every other step is index 2, the top of a
    // three-note chord.
    const std::vector<int> clockwork = {0, 2, 1, 2, 3, 2, 1, 2, 0, 2, 1, 2, 4, 3, 2, 1};
    const std::vector<int> pulse = {0, 0, 1, 0, 0, 1, 0, 1};
    const char* const gears =
        "B4/0.5 E5/0.5 G5/0.5 F#5/0.5 E5/1 B4/1  D5/0.5 E5/0.5 F#5/1 G5/1 r/1 "
        "E5/0.5 G5/0.5 C6/1 B5/0.5 G5/0.5 E5/1  G5/1 F#5/1 E5/2 "
        "A5/0.5 G5/0.5 E5/1 C5/1 E5/1  F#5/1 A5/1 D5/2 "
        "D#5/1 F#5/1 B5/1.5 A5/0.5  F#5/2 D#5/2";
    // This local shadows the namespace-level bridge melody for the rest of the function.
    const char* const bridge = "B4/2 D5/2  A4/2 F#4/2  G4/2 E5/2  D#5/4 "
                               "B4/2 D5/2  F#5/2 A5/2  G5/3 E5/1  F#5/4";

    // Verses at bars 0, 8 and 24. The opening pass of the arp is softer, at 0.6.
    for (int section : {0, 8, 24}) {
        addLine(pad.notes, section * 4, padVerse, 0.75f);
        addArpeggio(arp.notes, section * 4, arpVerse, 4, clockwork, 0.25, 0.25,
                    section == 0 ? 0.6f : 0.7f);
        // Half-beat bass steps held 0.4 beats, so each note leaves a tenth of a beat of silence
        // before the next.
        addArpeggio(bass.notes, section * 4, bassVerse, 4, pulse, 0.5, 0.4, 0.85f);
    }
    addLine(pad.notes, 16 * 4, padBridge, 0.8f);
    addArpeggio(arp.notes, 16 * 4, arpBridge, 4, clockwork, 0.25, 0.25, 0.5f);
    // In the bridge the bass switches to one held root per bar, 32 beats.
    addLine(bass.notes, 16 * 4, "G1/4 F#1/4 C2/4 B1/4 G1/4 F#1/4 C2/4 B1/4", 0.8f);
    addLine(bells.notes, 8 * 4, gears, 0.8f);
    addLine(lead.notes, 16 * 4, bridge, 0.8f);
    // gears an octave down on the lead, under the bells' notes on beats 3-4.
    addLine(lead.notes, 24 * 4, gears, 0.7f, -12);
    addLine(bells.notes, 24 * 4,
            "r/2 B5/2  r/2 G5/2  r/2 C6/2  r/2 E6/2  r/2 C6/2  r/2 A5/2  "
            "r/2 B5/2  r/2 D#6/2",
            0.4f);

    for (int section : {0, 8, 24})
        addPattern(hat.notes, section * 4, "xoxoxoxoxoxoxoxo", 0.25, 8);
    // Quarter-note hats in the bridge, sixteenths in the verses.
    addPattern(hat.notes, 16 * 4, "x...x...x...x...", 0.25, 8);
    for (int section : {8, 24}) {
        addPattern(kick.notes, section * 4, "X.......X.x.....", 0.25, 8);
        // At bar 24 there are only seven bars of backbeat, so bar 31 is free for the fill.
        addPattern(snap.notes, section * 4, "....X.......X...", 0.25, section == 24 ? 7 : 8);
    }
    // The bridge keeps one kick per bar and no snap.
    addPattern(kick.notes, 16 * 4, "X...............", 0.25, 8);
    addPattern(snap.notes, 31 * 4, "....X...X.x.XxXx", 0.25, 1);

    s.parts = {pad, bass, arp, bells, lead, kick, snap, hat};
    return s;
}

song treeSong() {
    // Under the great tree: slow E minor, pads and bells, and a heartbeat below. The boss's music
    // takes up its key a fifth higher.
    song s;
    s.bpm = 72.0;
    // 24 bars: the verse at bars 0 and 8, the late progression at 16.
    s.beats = 24 * 4;
    s.looped = true;
    s.delayBeats = 1.5;
    s.delayFeedback = 0.4;
    s.room.roomSize = 0.9;
    s.reverbReturn = 0.6f;
    part pad = makePart(instrument::pad, 0.16f, 0.6f);
    pad.wide = true;
    part bass = makePart(instrument::bass, 0.34f, 0.1f);
    part arp = makePart(instrument::pluck, 0.24f, 0.4f, 0.4f);
    arp.panSpread = 0.45f;
    part bells = makePart(instrument::bell, 0.45f, 0.55f, 0.35f);
    bells.pan = 0.2f;
    part lead = makePart(instrument::lead, 0.5f, 0.5f, 0.2f);
    lead.pan = -0.1f;
    // A kick part that carries only the slow two-hit pulse added from bar 8.
    part heart = makePart(instrument::kick, 0.3f, 0.1f);
    part shaker = makePart(instrument::shaker, 0.3f, 0.2f);
    shaker.pan = -0.4f;

    // i, VI, III, VII, i, VI, iv, V; then VI, VII, v, i, iv, VII, VI, V.
    const char* const padVerse = "E3+G3+B3+F#4/4 E3+G3+B3+C4/4 D3+G3+B3+D4/4 F#3+A3+D4/4 "
                                 "E3+G3+B3+E4/4 E3+G3+B3+C4/4 G3+A3+C4+E4/4 A3+B3+D#4+F#4/4";
    const char* const bassVerse = "E2/4 C2/4 G1/4 F#1/4 E2/4 C2/4 A1/4 B1/4";
    // Eight chords, one per bar of the 32-beat padVerse.
    const std::vector<std::string> arpVerse = {"E4+G4+B4+F#5",  "C4+G4+B4+E5",  "D4+G4+B4+D5",
                                               "F#4+A4+D5+F#5", "E4+G4+B4+E5",  "C4+G4+B4+E5",
                                               "A3+E4+G4+C5",   "B3+D#4+F#4+A4"};
    const char* const padLate = "C3+G3+B3+E4/4 D3+F#3+A3+D4/4 D3+F#3+A3+B3/4 E3+G3+B3+F#4/4 "
                                "G3+A3+C4+E4/4 F#3+A3+C4+D4/4 E3+G3+B3+C4/4 A3+B3+D#4+F#4/4";
    const char* const bassLate = "C2/4 D2/4 B1/4 E2/4 A1/4 D2/4 C2/4 B1/4";
    const std::vector<std::string> arpLate = {"C4+G4+B4+E5", "D4+F#4+A4+D5", "B3+D4+F#4+A4",
                                              "E4+G4+B4+E5", "A3+C4+E4+G4",  "D4+F#4+A4+C5",
                                              "C4+E4+G4+B4", "B3+D#4+F#4+A4"};
    const std::vector<int> upDown = {0, 1, 2, 3, 4, 3, 2, 1};
    const char* const roots = "B4/1.5 E5/0.5 F#5/1 G5/1  G5/1.5 F#5/0.5 E5/2 "
                              "D5/1.5 B4/0.5 D5/1 G5/1  F#5/3 r/1 "
                              "B4/1 E5/1 G5/1 B5/1  A5/1.5 G5/0.5 E5/2 "
                              "C5/1 E5/1 A5/1 G5/1  F#5/2 D#5/2";
    const char* const crown = "E5/2 G5/2  F#5/2 A5/2  F#5/2 D5/2  E5/4 "
                              "C5/2 E5/2  D5/2 F#5/2  E5/2 B4/2  D#5/4";

    for (int section : {0, 8}) {
        addLine(pad.notes, section * 4, padVerse, 0.8f);
        // The first pass is softer (bass 0.6, arp 0.5), before the lead enters at bar 8.
        addLine(bass.notes, section * 4, bassVerse, section == 0 ? 0.6f : 0.8f);
        addArpeggio(arp.notes, section * 4, arpVerse, 4, upDown, 0.5, 0.5,
                    section == 0 ? 0.5f : 0.6f);
    }
    addLine(pad.notes, 16 * 4, padLate, 0.8f);
    addLine(bass.notes, 16 * 4, bassLate, 0.8f);
    addArpeggio(arp.notes, 16 * 4, arpLate, 4, upDown, 0.5, 0.5, 0.6f);
    // One high bell note on beats 3-4 of each of the first eight bars, 32 beats.
    addLine(bells.notes, 0,
            "r/2 B5/2  r/2 G5/2  r/2 D6/2  r/2 A5/2  r/2 B5/2  r/2 G5/2  r/2 E5/2  r/2 F#5/2",
            0.45f);
    addLine(lead.notes, 8 * 4, roots, 0.8f);
    addLine(lead.notes, 16 * 4, crown, 0.75f);
    // roots an octave up (transpose 12) on the bells, while the lead sings crown over the same
    // bars, 16-23.
    addLine(bells.notes, 16 * 4, roots, 0.5f, 12);

    // Two hits per bar, on the downbeat and 1.5 beats later, for 16 bars: 8-23.
    addPattern(heart.notes, 8 * 4, "X.....x.........", 0.25, 16);
    addPattern(shaker.notes, 8 * 4, "x...o...x...o.o.", 0.25, 16);

    s.parts = {pad, bass, arp, bells, lead, heart, shaker};
    return s;
}

} // namespace snd
