#pragma once

#include "geometry/geometry.h"

// A zone that pushes every hero in it, every frame. Never drawn.
class accelerateur {
  public:
    float addX, addY; // added to the hero's speeds, pixels per frame
    float factor;     // then the speeds are multiplied by this
    rectangle rect;

    accelerateur(float x1, float y1, float x2, float y2, float addX, float addY, float factor);
};
