#pragma once

#include <SFML/Audio/Sound.hpp>

// An electric arc between two fixed points, switching on and off on a fixed cycle. Everything it
// does happens in the level's drawing pass.
class electricity {
  public:
    int x1, y1;           // first end point
    int x2, y2;           // second end point
    float dutyRatio;      // fraction of the cycle it is on
    int period;           // cycle length, frames; 0 or less keeps the arc off
    int phaseOffset;      // frames added to the level's frame count, to stagger arcs
    sf::Sound sound;      // the looping hum; a copied arc gets its own sound on the same buffer
    bool playing = false; // the hum was started and not stopped since

    electricity(int x1, int y1, int x2, int y2, float dutyRatio, int period, int phaseOffset);
    // Whether the arc is on at this frame of the level.
    bool isOn(int frameCount) const;
};
