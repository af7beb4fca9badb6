/*
 * Builds a trigger area from its bounds; the cooldown timer starts at zero.
 */
#include "objects/arrowLauncherDetector.h"

arrowLauncherDetector::arrowLauncherDetector(int x1, int x2, int y1, int y2, int m, int index)
    : rect(rectangleFromCorners(x1, y1, x2, y2)), launcherIndex(index), mode(m) {}
