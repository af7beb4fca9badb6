/*
 * Builds a hero-presence area from two corners; it starts inactive.
 */
#include "objects/detector.h"

detector::detector(int x1, int y1, int x2, int y2) : rect(rectangleFromCorners(x1, y1, x2, y2)) {}
