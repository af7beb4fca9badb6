#pragma once

#include "geometry/geometry.h"

#include <cmath>

// The first free displacement, trying `speed` and then one pixel less each time. The search does
// not stop at zero: a blocked fraction of a pixel moves the mover back, away from the obstacle.
// It goes at most one pixel past zero, the farthest a mover that started free can need; a mover
// stuck inside something solid gets 0 and stays in place rather than being searched out of it
// one pixel at a time, every frame.
template <typename IsFree> float backOff(float speed, IsFree isFree) {
    if (speed == 0 || isFree(speed))
        return speed;
    const int direction = sign(speed);
    const double tries = std::ceil(std::fabs(static_cast<double>(speed))) + 1;
    float s = speed;
    for (double k = 1; k <= tries; ++k) {
        s -= direction;
        if (isFree(s))
            return s;
    }
    return 0;
}
