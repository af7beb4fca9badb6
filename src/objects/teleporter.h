#pragma once

#include "geometry/geometry.h"

// An invisible area that shifts a hero entering it by a fixed offset.
class teleporter {
  public:
    rectangle rect; // the entry area
    int shiftX = 0; // world pixels
    int shiftY = 0;

    teleporter(int x, int y, int width, int height, int shiftX, int shiftY);
};
