#pragma once

#include "geometry/geometry.h"

// Only the collision rectangle so far: the collision queries already count this kind as solid.
// Its movement and drawing arrive with the kind's own work.
class movableBlock {
  public:
    rectangle rect;
};
