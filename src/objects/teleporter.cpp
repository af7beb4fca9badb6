/*
 * Stores the inclusive entry rectangle and the shift a hero receives.
 */
#include "objects/teleporter.h"

teleporter::teleporter(int x, int y, int width, int height, int sx, int sy)
    : rect(x, x + width - 1, y + height - 1, y), shiftX(sx), shiftY(sy) {}
