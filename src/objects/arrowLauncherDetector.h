#pragma once

#include "geometry/geometry.h"

// A trigger area that fires a launcher when a hero enters it. Never drawn.
class arrowLauncherDetector {
  public:
    rectangle rect;
    int launcherIndex; // position in the level's launchers; out of range fires nothing
    // 0 spent, 1 fires once, 2 armed, 3 cooling down, negative fires every frame while touched;
    // above 3 does nothing.
    int mode;
    int timer = 0; // frames of the current cooldown

    // Bounds in the order left, right, top, bottom.
    arrowLauncherDetector(int x1, int x2, int y1, int y2, int mode, int launcherIndex);
};
