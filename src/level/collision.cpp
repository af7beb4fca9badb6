/*
 * Answers the level's solid-contact questions. Each placeFree shifts a mover's rectangle by (dx,
 * dy) and checks it against the hero and block collections. It skips, in the mover's own
 * collection only, objects whose rectangle equals the mover's. The collisionWithAllBlock overloads
 * test a rectangle, a point or a segment against the same collections, adding heroes for points
 * and segments and mirrors for segments. All go through the inclusive isCollision tests, so
 * sharing a border pixel counts as contact.
 */
#include "level/level.h"

namespace {

// True when `candidate` touches an object of `objects`. An object whose rectangle equals `self`
// is skipped: that is how a mover ignores itself (and any exact twin of itself).
template <typename Collection>
bool touches(const Collection& objects, const rectangle& candidate, const rectangle* self) {
    for (const auto& o : objects) {
        if (self && o.rect == *self)
            continue;
        // Stops at the first hit; which object is met first never changes the answer.
        if (isCollision(candidate, o.rect))
            return true;
    }
    return false;
}

template <typename Collection> bool contains(const Collection& objects, const point& p) {
    for (const auto& o : objects) {
        if (isCollision(p, o.rect))
            return true;
    }
    return false;
}

template <typename Collection> bool crosses(const Collection& objects, const line& l) {
    for (const auto& o : objects) {
        if (isCollision(l, o.rect))
            return true;
    }
    return false;
}

} // namespace

bool level::placeFree(const hero& mover, float dx, float dy) const {
    const rectangle c = mover.rect.shift(dx, dy);
    const rectangle& self = mover.rect;
    // The order of the collections only changes how soon the answer comes. Only the heroes get the
    // self skip here, so a hero is blocked by every block and by any hero whose rectangle differs
    // from its own.
    return !(touches(heroes, c, &self) || touches(blocks, c, nullptr) ||
             touches(invisibleBlocks, c, nullptr) || touches(movingBlocks, c, nullptr) ||
             touches(fallingBlocks, c, nullptr) || touches(movableBlocks, c, nullptr) ||
             touches(glasses, c, nullptr));
}

bool level::placeFree(const movingBlock& mover, float dx, float dy) const {
    const rectangle c = mover.rect.shift(dx, dy);
    const rectangle& self = mover.rect;
    // Heroes in the way always block a block: no hero is skipped in the block versions.
    return !(touches(blocks, c, nullptr) || touches(invisibleBlocks, c, nullptr) ||
             touches(movingBlocks, c, &self) || touches(fallingBlocks, c, nullptr) ||
             touches(movableBlocks, c, nullptr) || touches(heroes, c, nullptr) ||
             touches(glasses, c, nullptr));
}

bool level::placeFree(const fallingBlock& mover, float dx, float dy) const {
    const rectangle c = mover.rect.shift(dx, dy);
    const rectangle& self = mover.rect;
    return !(touches(blocks, c, nullptr) || touches(invisibleBlocks, c, nullptr) ||
             touches(movingBlocks, c, nullptr) || touches(movableBlocks, c, nullptr) ||
             touches(fallingBlocks, c, &self) || touches(glasses, c, nullptr) ||
             touches(heroes, c, nullptr));
}

bool level::placeFree(const movableBlock& mover, float dx, float dy) const {
    const rectangle c = mover.rect.shift(dx, dy);
    const rectangle& self = mover.rect;
    return !(touches(blocks, c, nullptr) || touches(invisibleBlocks, c, nullptr) ||
             touches(movingBlocks, c, nullptr) || touches(movableBlocks, c, &self) ||
             touches(fallingBlocks, c, nullptr) || touches(glasses, c, nullptr) ||
             touches(heroes, c, nullptr));
}

bool level::placeFree(const glass& mover, float dx, float dy) const {
    const rectangle c = mover.rect.shift(dx, dy);
    const rectangle& self = mover.rect;
    return !(touches(blocks, c, nullptr) || touches(invisibleBlocks, c, nullptr) ||
             touches(movingBlocks, c, nullptr) || touches(movableBlocks, c, nullptr) ||
             touches(glasses, c, &self) || touches(fallingBlocks, c, nullptr) ||
             touches(heroes, c, nullptr));
}

bool level::collisionWithAllBlock(const rectangle& r) const {
    // r is the self for every collection, so a block of any kind whose rectangle equals r is
    // ignored; heroes are not tested.
    return touches(blocks, r, &r) || touches(invisibleBlocks, r, &r) ||
           touches(movingBlocks, r, &r) || touches(fallingBlocks, r, &r) ||
           touches(movableBlocks, r, &r) || touches(glasses, r, &r);
}

bool level::collisionWithAllBlock(const point& p) const {
    // Nothing is skipped: a point on any hero or block counts.
    return contains(heroes, p) || contains(blocks, p) || contains(invisibleBlocks, p) ||
           contains(movingBlocks, p) || contains(fallingBlocks, p) || contains(movableBlocks, p) ||
           contains(glasses, p);
}

bool level::collisionWithAllBlock(const line& l) const {
    if (crosses(blocks, l) || crosses(invisibleBlocks, l) || crosses(movingBlocks, l) ||
        crosses(fallingBlocks, l) || crosses(movableBlocks, l) || crosses(glasses, l) ||
        crosses(heroes, l))
        return true;
    // Mirrors are segments, tested line against line; they take no part in the rectangle and point
    // tests above.
    for (const staticMiroir& m : staticMiroirs) {
        if (isCollision(l, m.segment))
            return true;
    }
    return false;
}
