#pragma once

#include "geometry/geometry.h"

// Only the reflecting segment so far: beams and the segment query already see mirrors. Drawing
// and construction arrive with the lasers.
class staticMiroir {
  public:
    line segment;
};
