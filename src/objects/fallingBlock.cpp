/*
 * Builds a 32 x 32 block and draws it, shaking sideways during its first 15 frames of being stood
 * on. After moving x or y, updateGeometry must be called so that rect and sprite follow.
 */
#include "objects/fallingBlock.h"

#include "shell/ressources.h"

namespace {
constexpr float extent = 31; // inclusive bounds of the 32 x 32 block
// The horizontal jitter while shaking, by shakeTimer modulo its length.
constexpr int shakeOffsets[] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
constexpr int shakeOffsetCount = sizeof shakeOffsets / sizeof shakeOffsets[0];
constexpr int lastShakingFrame = 15;
} // namespace

fallingBlock::fallingBlock(float px, float py)
    : rect(px, px + extent, py + extent, py), x(px), y(py) {
    useImage(sprite, &ressources::img_fallingBlock);
    sprite.setPosition(px, py);
}

void fallingBlock::updateGeometry() {
    rect = rectangle(x, x + extent, y + extent, y);
    sprite.setPosition(x, y);
}

void fallingBlock::draw(sf::RenderTarget& target) const {
    // Frame 0 means never stood on; after frame 15 it is drawn still.
    if (shakeTimer < 1 || shakeTimer > lastShakingFrame) {
        target.draw(sprite);
        return;
    }
    // shakeTimer 5 gives offset -1; shakeTimer 9 wraps to 0.
    const float d = static_cast<float>(shakeOffsets[shakeTimer % shakeOffsetCount]);
    sf::Sprite shaken = sprite;
    shaken.move(d, 0);
    target.draw(shaken);
}
