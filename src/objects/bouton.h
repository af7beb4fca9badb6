#pragma once

#include "geometry/geometry.h"

// A button that steps through its states, one per new touch, and stays on its last.
class bouton {
  public:
    rectangle rect;
    int state = 0;        // index of the button image shown
    int stateCount;       // number of states; the images stop at the fourth
    bool pressed = false; // a hero touched it in the previous frame

    // Centred on (x, y).
    bouton(int x, int y, int stateCount);
    // The image for the current state; states past the last image keep showing the last one.
    int imageIndex() const;
};
