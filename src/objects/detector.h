#pragma once

#include "geometry/geometry.h"

// An area that knows whether a hero is in it. Never drawn; spikes read it.
class detector {
  public:
    rectangle rect;
    bool active = false; // a hero touches rect, as of this frame's movement

    detector(int x1, int y1, int x2, int y2);
};
