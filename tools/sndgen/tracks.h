#pragma once

// The four pieces of music: one theme, one palette, four moods.

#include "score.h"

namespace snd {

song introSong();  // title and profile screens, played once
song levelSong();  // the levels, looped
song actionSong(); // the tree boss, looped, more urgent
song endSong();    // the ending, looped, calm

} // namespace snd
