/*
 * Builds a button's square, 4 pixels each way from its centre, and clamps its image index.
 */
#include "objects/bouton.h"

namespace {
constexpr int halfSize = 4;
constexpr int imageCount = 4;
} // namespace

bouton::bouton(int x, int y, int count)
    : rect(rectangleFromCorners(x - halfSize, y - halfSize, x + halfSize, y + halfSize)),
      stateCount(count) {}

int bouton::imageIndex() const {
    // State 6 shows image 3; -1 shows image 0.
    return state < 0 ? 0 : (state >= imageCount ? imageCount - 1 : state);
}
