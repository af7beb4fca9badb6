/*
 * Builds a push zone's rectangle from two corners and keeps its speed changes.
 */
#include "objects/accelerateur.h"

accelerateur::accelerateur(float x1, float y1, float x2, float y2, float ax, float ay, float f)
    : addX(ax), addY(ay), factor(f), rect(rectangleFromCorners(x1, y1, x2, y2)) {}
