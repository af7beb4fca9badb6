// Electric arcs: their duty cycle, hum and damage. Their zigzags are only drawn (draw/).
#include "level/level.h"

namespace {
constexpr float hurtMargin = 10; // a hero this close to the line is hurt
constexpr int arcDamage = 4;     // per frame
} // namespace

void level::stepElectricities() {
    for (electricity& e : electricities) {
        if (!e.isOn(frameCount)) {
            if (e.playing) {
                e.sound.stop();
                e.playing = false;
            }
            continue;
        }
        if (!e.playing) {
            e.sound.play();
            e.playing = true;
        }
        const line arc(static_cast<float>(e.x1), static_cast<float>(e.y1), static_cast<float>(e.x2),
                       static_cast<float>(e.y2));
        for (hero& h : heroes) {
            if (isCollision(h.rect.increase(hurtMargin, hurtMargin), arc))
                h.health -= arcDamage;
        }
    }
}
