#include "objects/pic.h"

#include "render/spriteAngle.h"
#include "shell/ressources.h"

#include <utility>

namespace {
// The middle of the spike's base, in the image.
constexpr float originX = 0;
constexpr float originY = 8;
} // namespace

pic::pic(int px, int py, int a, int t, int m, std::vector<int> indices)
    : x(px), y(py), angle(a), threshold(t), mode(m), detectorIndices(std::move(indices)) {
    useImage(sprite, &ressources::img_pic);
    sprite.setOrigin(originX, originY);
    setAngle(sprite, static_cast<float>(angle));
}
