#pragma once

#include <SFML/Graphics/Sprite.hpp>

#include <vector>

// A spike that slides out of the wall while enough of its detectors are occupied. Deadly out
// or in.
class pic {
  public:
    int x, y;          // rest position: the middle of the spike's base
    int angle;         // degrees counter-clockwise: where it slides and points
    int extension = 0; // pixels slid out; 0 at rest
    sf::Sprite sprite;
    int threshold;
    int mode; // out while the active count is 0: below, 1: equal to, 2: above the threshold
    std::vector<int> detectorIndices; // positions in the level's detectors; may repeat

    pic(int x, int y, int angle, int threshold, int mode, std::vector<int> detectorIndices);
};
