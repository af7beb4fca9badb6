#pragma once

#include "geometry/geometry.h"

#include <cmath>

// How far past zero a back-off search may go. A mover that ended a frame overlapping something
// (moves are checked per axis, then made diagonally) is pushed out through it, which the levels'
// recorded runs rely on for objects up to a few tiles thick; a mover inside anything thicker,
// such as a wall it was placed in, stays where it is instead of being searched out of it one
// pixel at a time, every frame.
constexpr float maxBackOffPastZero = 256;

// The first free displacement, trying `speed` and then one pixel less each time. The search does
// not stop at zero: a blocked fraction of a pixel moves the mover back, away from the obstacle.
// Gives 0 when nothing is free within maxBackOffPastZero pixels past zero.
template <typename IsFree> float backOff(float speed, IsFree isFree) {
    if (speed == 0 || isFree(speed))
        return speed;
    const int direction = sign(speed);
    const double tries = std::floor(std::fabs(static_cast<double>(speed))) + maxBackOffPastZero;
    float s = speed;
    for (double k = 1; k <= tries; ++k) {
        s -= direction;
        if (isFree(s))
            return s;
    }
    return 0;
}
