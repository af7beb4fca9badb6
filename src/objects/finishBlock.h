#pragma once

#include "geometry/geometry.h"

// The exit area. One pixel wider and taller than a wall of the same size.
class finishBlock {
  public:
    rectangle rect = rectangle(0, 0, 0, 0);

    finishBlock() = default;
    finishBlock(int x, int y, int width, int height) : rect(x, x + width, y + height, y) {}
};
