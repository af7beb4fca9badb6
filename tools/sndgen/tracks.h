#pragma once

// The pieces of music: one palette, a mood for every part of the game.

#include "score.h"

namespace snd {

song introSong();    // title, profile screens and the introduction, looped
song levelSong();    // levels outside every part below, looped
song hallSong();     // the hall: the first levels, looped
song machinesSong(); // the machines: ghost pillars and cloning, looped
song treeSong();     // the great tree, up to its boss, looped
song actionSong();   // the tree boss, looped, more urgent
song endSong();      // the ending, looped, calm

} // namespace snd
