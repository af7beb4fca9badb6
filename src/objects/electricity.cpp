#include "objects/electricity.h"

#include "shell/ressources.h"

electricity::electricity(int ax, int ay, int bx, int by, float duty, int p, int offset)
    : x1(ax), y1(ay), x2(bx), y2(by), dutyRatio(duty), period(p), phaseOffset(offset) {
    useSound(sound, &ressources::SB_electricity);
    sound.setLoop(true);
}

bool electricity::isOn(int frameCount) const {
    if (period <= 0)
        return false;
    // Wide, so that a large offset cannot overflow; never negative, so that an arc with a duty
    // ratio of 0 stays dark even with a negative offset.
    long long phase = (static_cast<long long>(frameCount) + phaseOffset) % period;
    if (phase < 0)
        phase += period;
    // Single precision on purpose: 30 x 0.1 is exactly 3 here, so such an arc is on 3 frames.
    return static_cast<float>(period) * dutyRatio > static_cast<float>(phase);
}
